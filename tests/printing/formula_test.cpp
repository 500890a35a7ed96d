#include "printing/layout.h"
#include "support/book.h"

namespace zovrek {
namespace {

class FormulaTest : public BookTest {
protected:
    // Slip 1 has two lines, and both repeat its charge.
    const Rows rows = db.rows(R"(
        SELECT 1 AS SLIP, 150 AS CHARGE, 2.2 AS WEIGHT, 'Ram' AS NAME, '2011-01-31' AS DAY, NULL AS UNSET
        UNION ALL SELECT 1, 150, 1.1, 'ram', NULL, NULL
        UNION ALL SELECT 2, 40, 1234567.5, 'Shyam', NULL, NULL)");
    FormulaReader reader{rows, {{"txtTitle", "Stock"}}};
};

TEST_F(FormulaTest, WorksOutTextsOnARow)
{
    const struct {
        const char* source;
        int row;
        QString text;
    } cases[]{
        {"{txtTitle} of {name}", 0, "Stock of Ram"},
        {"{1 + 2 * 3 - -1} {(1 + 2) * 3} {10 - 4 - 3} {1 / 8}", 0, "8 9 3 0.125"},
        {"[{CHARGE / UNSET:money}]", 0, "[]"},
        {"{WEIGHT:money} {WEIGHT:weight} {WEIGHT:quantity}", 2, "12,34,567.50 12,34,567.500 12,34,567.5"},
        {"{1.005:money} {-1234.5:money} {2.12345:rate}", 0, "1.01 -1,234.50 2.1235"},
        {"{-4600:drcr}, {4600:drcr}", 0, "4,600.00 Cr, 4,600.00 Dr"},
        {"{CHARGE:words}", 2, "Rs. Forty only"},
        {"{DAY:date}|{UNSET:date}|{UNSET:money}|{0:money?}|{0:money}", 0, "31/Jan/2011||||0.00"},
        {"{if(NAME = 'RAM', 'a: b', 'c')}{if(WEIGHT > 10, '!')}{not(9 < 10)}", 0, "a: b0"},
        {"{or(UNSET, 0, ' ', NAME)} {join(', ', UNSET, NAME, ' ', 'No. ' & SLIP)}", 2, "Shyam Shyam, No. 2"},
        {"{running(WEIGHT)} {line()} {line(SLIP)} {first(SLIP)}", 1, "3.3 2 1 0"},
        {"{sum(CHARGE)} {sum(CHARGE, SLIP)} {count()} {count(SLIP)}", 0, "340 190 3 2"},
        {"{last(NAME)} {last(running(CHARGE))} {abs(1 - CHARGE)}", 0, "Shyam 340 149"},
    };
    for (const auto& [source, row, text] : cases)
        EXPECT_EQ(reader.text(source)({row, 0, 3}).text(), text) << source;
}

TEST_F(FormulaTest, SumsDoNotDependOnTheOrderInWhichPagesAreVisited)
{
    const Formula sums = reader.text("{running(CHARGE)} {sum(CHARGE, SLIP)} {sum(count())}");
    const std::pair<Scope, QString> visits[]{{{2, 0, 3}, "340 190 9"},
                                             {{0, 0, 2}, "150 150 4"},
                                             {{1, 0, 3}, "300 190 9"},
                                             {{1, 1, 3}, "150 190 4"},
                                             {{0, 0, 0}, "0 0 0"}};
    for (const auto& [scope, text] : visits)
        EXPECT_EQ(sums(scope).text(), text);
}

TEST_F(FormulaTest, AFaultyLayoutIsNamedWithItsLineAndItsFault)
{
    const std::pair<const char*, const char*> cases[]{
        {"txet \"a\"", "what is txet?"},
        {"text \"a\" blod", "what is blod?"},
        {"text \"a", "a quotation mark is missing"},
        {"text \"a\" size=0", "0 is no size"},
        {"column \"a\"", "a value is missing"},
        {"cell \"a\"", "cell belongs in a row"},
        {"text \"{NAME\"", "a } is missing"},
        {"text \"{NAEM}\"", "there is no column or text field NAEM"},
        {"text \"{NAME:mony}\"", "there is no format mony"},
        {"text \"{sum()}\"", "there is no function sum of 0 values"},
        {"text \"{if(1, 'a}\"", "cannot read the formula"},
        {"text \"{(1 + }\"", "cannot read the formula"},
    };
    for (const auto& [line, fault] : cases) {
        try {
            readLayout("slip.rpt", QString("# A slip\r\n\r\n") + line, rows, {});
            ADD_FAILURE() << line;
        } catch (const Error& error) {
            EXPECT_THAT(error.description(), Says(QString("slip.rpt is faulty in line 3: ") + fault));
        }
    }
    EXPECT_THROW(readLayout("slip.rpt", "", rows, {}), Error);
    EXPECT_THROW(builtInLayout("dsrMissing"), Error);
}

} // namespace
} // namespace zovrek
