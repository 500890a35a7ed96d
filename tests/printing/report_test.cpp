#include "support/window_test.h"

#include <QBuffer>

namespace zovrek {
namespace {

using testing::Not;

QImage painted(const Report& report, int page)
{
    QImage sheet{report.pageSize().toSize(), QImage::Format_RGB32};
    sheet.fill(Qt::white);
    QPainter painter{&sheet};
    report.paintPage(painter, page);
    return sheet;
}

bool isBlank(const QImage& sheet, const QRect& area)
{
    QImage white{area.size(), sheet.format()};
    white.fill(Qt::white);
    return sheet.copy(area) == white;
}

class ReportEngineTest : public BookTest {
protected:
    // N runs from 1 to the count.
    Rows numbered(int count, const std::string& columns = "0")
    {
        return db.rows(
            "WITH RECURSIVE S(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM S WHERE N < ?) SELECT N, " +
                columns + " FROM S",
            count);
    }
};

TEST_F(ReportEngineTest, GroupsTotalsAndWhatIsCountedOnce)
{
    const Report report{"stock",
                        R"rpt(
        title "Stock"
        table
            column "Slip" "{SLIP}" once=SLIP
            figure "In" "BAGS:quantity" over="Bags" total
            figure "Balance" "running(BAGS):quantity" over="Bags"
            figure "Charge" "CHARGE:money?" once=SLIP total
            group GODOWN heading="Godown {GODOWN}" total="Total of {GODOWN}"
            group ITEM heading="{ITEM} ({count()})"
            total "Grand total"
        foot
            text "Never" when="sum(BAGS) < 0"
            text "{count(SLIP)} slips")rpt",
                        db.rows(R"(SELECT 'G1' GODOWN, 'GRAM' ITEM, 1 SLIP, 100000 BAGS, 150 CHARGE
                                   UNION ALL SELECT 'g1', 'GRAM', 1, 20, 150 UNION ALL SELECT 'G1', 'RICE', 2, 5, 0
                                   UNION ALL SELECT 'G2', 'RICE', 3, 7, 40.5)"),
                        {{"txtFirmName", "FIRM"}, {"txtPeriod", "May"}}};
    keepPages(report, "engine-groups");
    EXPECT_EQ(report.pageText(0), R"(FIRM
Stock
May
Bags | Slip | In | Balance | Charge
Godown G1
GRAM (2)
1 | 1,00,000 | 1,00,000 | 150.00
20 | 1,00,020
RICE (1)
2 | 5 | 5
Total of G1 | 1,00,025 | 150.00
Godown G2
RICE (1)
3 | 7 | 7 | 40.50
Total of G2 | 7 | 40.50
Grand total | 1,00,032 | 190.50
3 slips
Page 1 of 1)");
}

TEST_F(ReportEngineTest, WhereverAPageEndsNoRowIsLostAndNoHeadingTotalOrFootStandsAlone)
{
    const QString layout = R"(
        page landscape size=12
        title "Ledger"
        table
            column "Name" "Row {N}{NOTE}"
            figure "Amount" "N" total width=3
            group PARTY heading="Party {PARTY}" total="Total"
            total "Grand total"
        foot
            space 30
            text "Signed" overline)";
    for (int count = 10; count <= 60; ++count) {
        const Report report{"ledger", layout, numbered(count, R"(N / 9 AS PARTY,
            CASE N % 7 WHEN 0 THEN ' with a note so long that it needs a second line, and a third' END AS NOTE)")};
        int next = 1;
        for (int page = 0; page < report.pageCount(); ++page) {
            const QStringList lines = report.pageText(page).split('\n');
            SCOPED_TRACE(lines.join('\n').toStdString());
            ASSERT_EQ(lines[1], "Name | Amount");
            const bool continued = next > 1 && next % 9 != 0;
            ASSERT_EQ(lines[2], QString("Party %1%2").arg(next / 9).arg(continued ? "  (contd.)" : ""));
            ASSERT_TRUE(lines[3].startsWith("Row"));
            ASSERT_FALSE(lines[lines.size() - 2].startsWith("Party"));
            for (const QString& row : lines.filter("Row "))
                ASSERT_EQ(row.section(" | ", -1).toInt(), next++);
            ASSERT_TRUE(isBlank(painted(report, page), {0, 550, 740, 45})) << "the page runs over";
        }
        EXPECT_EQ(next, count + 1);
        EXPECT_THAT(report.pageText(report.pageCount() - 1),
                    Says(QString("Grand total | %1\nSigned").arg(count * (count + 1) / 2)));
    }
}

TEST_F(ReportEngineTest, EachDocumentAndEachGroupThatAsksForItStartsAPage)
{
    const Report report{"slips", R"(
        record SLIP
        head
            text "Slip {SLIP} of {sum(N)}"
        table
            figure "No." "N"
            group "N > 4" newpage)",
                        numbered(5, "N / 3 AS SLIP")};
    ASSERT_EQ(report.pageCount(), 3);
    EXPECT_EQ(report.pageText(0), "Slip 0 of 3\nNo.\n1\n2\nPage 1 of 3");
    EXPECT_EQ(report.pageText(1), "Slip 1 of 12\nNo.\n3\n4\nPage 2 of 3");
    EXPECT_EQ(report.pageText(2), "No.\n5\nPage 3 of 3");
}

TEST_F(ReportEngineTest, WithoutRowsATableKeepsItsHeadingsAndADocumentIsNoBlankForm)
{
    const Rows none = db.rows("SELECT 1 AS N WHERE 0");
    const QString table = "title \"Stock\"\ntable\nfigure \"Bags\" \"N\" total\ntotal \"Total\"\n";
    EXPECT_EQ(Report("table", table, none).pageText(0), "Stock\nBags\nNo entries.\nPage 1 of 1");
    EXPECT_EQ(Report("slip", "record N\n" + table + "foot\ntext \"Signed\"", none).pageText(0),
              "Stock\nNo entries.\nPage 1 of 1");
}

TEST_F(ReportEngineTest, TextWrapsWithinItsCellAndAFigureIsNeverCut)
{
    const Typesetter typesetter;
    for (const QString& text : {QString("SHRI KRISHNA AGRO TRADING COMPANY"), QString(40, 'W'),
                                QString("श्री कृष्ण भण्डारगृह एवं कृषि उपज व्यापार केन्द्र")}) {
        const QStringList lines = typesetter.wrap(text, {}, 60);
        EXPECT_GT(lines.size(), 1);
        EXPECT_EQ(lines.join("").remove(' '), QString(text).remove(' '));
        for (const QString& line : lines)
            EXPECT_LE(typesetter.width(line, {}), 60);
    }
    EXPECT_EQ(typesetter.wrap("one\r\ntwo\r\n", {}, 60), (QStringList{"one", "two"}));

    const Report report{"wide",
                        "table\nfigure \"Rs.\" \"123456789012.5:money\"\ncolumn \"Note\" \"{NOTE}\" width=14",
                        db.rows("SELECT ? AS NOTE", QString("word ").repeated(5000))};
    EXPECT_EQ(report.pageCount(), 1);
    EXPECT_THAT(report.pageText(0), Says("1,23,45,67,89,012.50 | word"));
    EXPECT_TRUE(isBlank(painted(report, 0), {0, 0, 29, 842}));
}

TEST_F(ReportEngineTest, DevanagariIsShaped)
{
    // Joined, the three letters are one sign no wider than two of them.
    const Typesetter typesetter;
    EXPECT_LT(typesetter.width(u"क्ष", {}), 0.8 * (typesetter.width(u"क", {}) + typesetter.width(u"ष", {})));
}

TEST_F(ReportEngineTest, PicturesComeFromTheRowOrAreFetchedForThePageShown)
{
    QImage red{40, 20, QImage::Format_RGB32};
    red.fill(Qt::red);
    QBuffer file;
    red.save(&file, "PNG");
    const QString layout = "table height=100\npicture \"Signature\" PHOTO";
    const QPoint middle{297, 95};

    EXPECT_EQ(painted({"held", layout, db.rows("SELECT ? AS PHOTO", file.data())}, 0).pixelColor(middle),
              Qt::red);
    EXPECT_EQ(painted({"bad", layout, db.rows("SELECT X'0102' AS PHOTO")}, 0).pixelColor(middle), Qt::white);

    std::vector<Id> fetched;
    const Report report{"fetched", layout, numbered(30, "N - 8 AS PHOTO"), {}, [&](Row row) {
                            fetched.push_back(row["N"].integer());
                            return file.data();
                        }};
    EXPECT_EQ(painted(report, 1).pixelColor(middle + QPoint{0, 100}), Qt::red);
    EXPECT_THAT(fetched, testing::ElementsAre(9, 10, 11, 12, 13, 14));
}

TEST_F(ReportEngineTest, ALongTableReachesItsFirstPageWithoutWorkingOutTheRest)
{
    // The figure overflows on every row after the first thousand.
    const Report report{"long", R"rpt(
        table
            column "Party" "{PARTY}"
            figure "Balance" "running(N * if(N > 1000, 999999999999999999, 1))" total
            total "Total")rpt",
                        numbered(200'000, "'RAM LAL' AS PARTY")};
    EXPECT_GT(report.pageCount(), 3000);
    EXPECT_THAT(report.pageText(0), Says("RAM LAL | 1\nRAM LAL | 3\n"));
    EXPECT_THAT(report.pageText(0), Not(Says("Total")));
    EXPECT_THROW(report.pageText(report.pageCount() - 1), Error);
}

} // namespace
} // namespace zovrek
