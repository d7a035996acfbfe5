#include "platform/db/TUpdateSQL.h"

namespace platform::db {

TUpdateSQL::~TUpdateSQL() {
    if (dataSet_) dataSet_->SetUpdateObject(nullptr);
}

TStrings& TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
        case ukInsert: return insertSQL_;
        case ukDelete: return deleteSQL_;
        case ukModify: break;
    }
    return modifySQL_;
}

}  // namespace platform::db
