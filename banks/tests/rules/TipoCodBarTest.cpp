#include <gtest/gtest.h>

#include <vector>

#include "banks/TipoCodBar.h"

namespace {

TEST(CodigoNaLista, IsASubstringTestAndTheEmptyCodeBelongsNowhere) {
    EXPECT_TRUE(banks::CodigoNaLista("45", "45"));
    EXPECT_TRUE(banks::CodigoNaLista("4", "45"));
    EXPECT_TRUE(banks::CodigoNaLista("CC", "CC, DOC, TED, CHQ"));
    EXPECT_FALSE(banks::CodigoNaLista("", "45"));
    EXPECT_FALSE(banks::CodigoNaLista("", ""));
    EXPECT_FALSE(banks::CodigoNaLista("47", "45"));
}

TEST(PropoeTipoCodBar, LooksTheDefaultUpOnlyForAChangedBankOrAMissingType) {
    std::vector<long> consultas;
    auto padrao = [&](long banco) {
        consultas.push_back(banco);
        return banco == 341 ? 7L : 0L;
    };

    // Same bank as last looked up: the chosen type stays, nothing is read.
    auto r = banks::PropoeTipoCodBar("341", 341, 341, 3L, padrao);
    EXPECT_FALSE(r.Consultou);
    EXPECT_EQ(r.IdTipoCodBar, 3L);
    EXPECT_EQ(r.NovoCodBanco, 341);
    EXPECT_TRUE(consultas.empty());

    // A new bank with a default type takes it.
    r = banks::PropoeTipoCodBar("341", 341, 1, 3L, padrao);
    EXPECT_TRUE(r.Consultou);
    EXPECT_EQ(r.IdTipoCodBar, 7L);
    EXPECT_EQ(r.NovoCodBanco, 341);

    // A new bank without one keeps the old type.
    r = banks::PropoeTipoCodBar(" 237 ", 237, 341, 7L, padrao);
    EXPECT_TRUE(r.Consultou);
    EXPECT_EQ(r.IdTipoCodBar, 7L);
    EXPECT_EQ(r.NovoCodBanco, 237);

    // Same bank but no type yet: the default is proposed.
    r = banks::PropoeTipoCodBar("341", 341, 341, std::nullopt, padrao);
    EXPECT_EQ(r.IdTipoCodBar, 7L);

    // An empty field with no type: looked up with code 0, nothing proposed.
    consultas.clear();
    r = banks::PropoeTipoCodBar("", 0, 341, std::nullopt, padrao);
    EXPECT_EQ(consultas, std::vector<long>{0});
    EXPECT_FALSE(r.IdTipoCodBar.has_value());
    EXPECT_EQ(r.NovoCodBanco, 0);

    // An empty field keeps a chosen type even though the bank differs.
    r = banks::PropoeTipoCodBar("  ", 0, 341, 3L, padrao);
    EXPECT_FALSE(r.Consultou);
    EXPECT_EQ(r.IdTipoCodBar, 3L);
}

}  // namespace
