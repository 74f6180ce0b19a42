#include "platform/database/databaseerror.h"
#include "support/velmoratest.h"

namespace velmora::test {
namespace {

class Archive : public testing::Test, public Sandbox
{
protected:
    Database m_database{archivePath()};
};

TEST_F(Archive, AValueTakesItsColumnsTypeOrIsRefused)
{
    m_database.insert("consorzi",
        {{"ID", 40000}, {"Cap1", 184}, {"DipForm", "1.234,50"}, {"DNascitaLR", "3/2/1965"}, {"OccRealCoerente", 5}});
    EXPECT_EQ(row("SELECT Id, typeof(Cap1), DipForm, DNascitaLR, OccRealCoerente, OccMantCoerente FROM Consorzi"),
        "40000|text|1234.5|1965-02-03|-1|0");

    Record company = m_database.select("Consorzi").at(0);
    EXPECT_EQ(company["dnascitalr"].text(), "03/02/1965");
    EXPECT_TRUE(company["OccRealCoerente"].isYesNo());
    for (const Field &misfit :
        Fields{{"DipForm", "abc"}, {"DipForm", HUGE_VAL}, {"Id", 1e30}, {"DNascitaLR", "domani"}})
        EXPECT_THROW(company.set(misfit.column, misfit.value), ConversionError) << qPrintable(misfit.column);
}

TEST_F(Archive, NeitherNamesNorValuesCanChangeAStatement)
{
    const QString hostile = "x'); DROP TABLE ATS; --";
    m_database.insert("ATS", {{"Denominazione", hostile}});
    EXPECT_EQ(m_database.select("ATS", {{"Denominazione", hostile}}).size(), 1U);
    EXPECT_THROW(m_database.select("ATS WHERE 1"), Error);
    EXPECT_THROW(m_database.remove("ATS", {{"1 OR Id", 0}}), Error);
    EXPECT_EQ(row("SELECT count(*) FROM ATS"), "1");
}

TEST_F(Archive, ASaveWritesOnlyWhatWasAssignedAndNoticesAVanishedRow)
{
    m_database.insert("ATS", {{"Id", 1}});
    Record member = m_database.select("ATS").at(0);
    sql("UPDATE ATS SET Citta1 = 'nuova'");
    member.set("Cap1", "00100");
    m_database.save(member);
    EXPECT_EQ(row("SELECT Cap1, Citta1 FROM ATS"), "00100|nuova");

    sql("DELETE FROM ATS");
    member.set("Cap1", "1");
    EXPECT_THROW(m_database.save(member), DatabaseError);
    EXPECT_EQ(m_database.insert("ATS", {{"Id", 1}}), 2) << "a key is never given out twice";
}

TEST_F(Archive, AnInnerTransactionFallsWithTheOuterOne)
{
    {
        const Transaction outer(m_database);
        Transaction inner(m_database);
        m_database.insert("ATS", {{"Id", 1}});
        inner.commit();
    }
    EXPECT_EQ(row("SELECT count(*) FROM ATS"), "0");
}

TEST_F(Archive, EveryLinkColumnIsIndexed)
{
    EXPECT_THAT(rows(R"(
        SELECT t.name FROM sqlite_schema t, pragma_table_info(t.name) c
        WHERE t.type = 'table' AND lower(c.name) IN ('id', 'idsez3', 'idmodulo') AND NOT c.pk AND NOT EXISTS (
            SELECT 1 FROM pragma_index_list(t.name) i, pragma_index_info(i.name) k WHERE k.name = c.name))"),
        IsEmpty());
}

} // namespace
} // namespace velmora::test
