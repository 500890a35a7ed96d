#include "fumigation/fumigation_store.h"

#include "db/setup_row.h"
#include "fumigation/medicines.h"

namespace zovrek {

namespace {

// Where one kind of fumigation keeps its headers.
struct SlipTable {
    std::string name;
    std::string keyColumn;
    std::string codeColumn;
    std::string dateColumn;
    QString prefix;
    std::vector<std::string> lineTables;
};

const SlipTable generalSlips{
    "GENERAL_FUMIGATION", "GEN_ID", "GEN_CODE",
    "GEN_DATE",           "FG-",    {"GENERAL_FUMIGATION_MED", "GENERAL_FUMIGATION_STACK"}};
const SlipTable partySlips{"GATE_PASS",      "GATE_PASS_ID", "GATE_PASS_CODE",
                           "GATE_PASS_DATE", "FP-",          {"GATE_PASS_DETAIL"}};

const std::string stackName = "G.GODOWN_NAME || ' - ' || S.STACK_NAME AS GS";
const std::string stacksInGodowns = " FROM STACK_MASTER S JOIN GODOWN_MASTER G ON G.GODOWN_ID = S.GODOWN_ID";
// A line D keeps its own godown when its stack is moved to another.
const std::string placeOfLine = " JOIN GODOWN_MASTER G ON G.GODOWN_ID = D.GODOWN_ID"
                                " JOIN STACK_MASTER S ON S.STACK_ID = D.STACK_ID";
const std::string medicineOfLine = " JOIN MEDICINE_MASTER M ON M.MEDICINE_ID = D.MEDICINE_ID";

TreatedStack readStack(const Row& row)
{
    return {row["GODOWN_ID"].integer(), row["STACK_ID"].integer(), row["GS"].text()};
}

Record readHeader(Database& db, const SlipTable& table, Id key)
{
    return db.one("SELECT * FROM " + table.name + " WHERE " + table.keyColumn + " = ?", key);
}

Fumigation readFumigation(const Row& head, const SlipTable& table)
{
    return {.date = head[table.dateColumn].date(),
            .by = head["FUMIGATION_BY"].text(),
            .remark = head["REMARK"].text(),
            .bill = {.total = head["GP_TOTAL"].decimal(),
                     .vat = head["GP_VAT"].decimal(),
                     .net = head["GP_NET"].decimal()}};
}

struct Slip {
    Id key;
    Columns link; // what each of its lines repeats
};

// Writes the header. A slip that is rewritten keeps its numbers and loses its lines.
Slip writeHeader(Context& context, const SlipTable& table, std::optional<Id> key,
                 const Fumigation& fumigation, Decimal total, const Columns& more = {})
{
    Database& db = context.db;
    const Id id = key ? *key : db.nextKey(table.name, table.keyColumn);
    const Id number =
        key ? readHeader(db, table, id)["SLIP_NO"].integer() : db.nextKey(table.name, "SLIP_NO");
    const Columns numbers{{table.keyColumn, id},
                          {"SLIP_NO", number},
                          {table.codeColumn, QString(table.prefix + QString::number(number))}};
    const Columns author{{"USER_ID", context.UserId}};
    const Bill bill = fumigation.bill.withTotal(total);
    const Columns header = Columns{{table.dateColumn, fumigation.date},
                                   {"FUMIGATION_BY", fumigation.by},
                                   {"REMARK", fumigation.remark},
                                   {"GP_TOTAL", bill.total},
                                   {"GP_VAT", bill.vat},
                                   {"GP_NET", bill.net}} +
                           more + author;
    if (key) {
        db.update(table.name, header, table.keyColumn, id);
        for (const std::string& lines : table.lineTables)
            db.run("DELETE FROM " + lines + " WHERE " + table.keyColumn + " = ?", id);
    } else {
        db.insert(table.name, numbers + header);
    }
    return {id, numbers + author};
}

Columns issuedColumns(const MedicineLine& line)
{
    return {{"MEDICINE_ID", line.medicine.id},
            {"ISSUED", line.quantity},
            {"RATE", line.rate},
            {"AMOUNT", line.amount()}};
}

Columns placeColumns(const TreatedStack& place)
{
    return {{"GODOWN_ID", place.godown}, {"STACK_ID", place.stack}};
}

} // namespace

ListEntries GeneralFumigationStore::list()
{
    return db_.entries("SELECT GEN_ID, GEN_CODE FROM GENERAL_FUMIGATION ORDER BY GEN_CODE DESC");
}

GeneralFumigation GeneralFumigationStore::load(Id key)
{
    GeneralFumigation fumigation{readFumigation(readHeader(db_, generalSlips, key), generalSlips)};
    const std::string ofRecord = " WHERE D.GEN_ID = ? ORDER BY D.GEN_DETAIL_ID";
    for (const Row row : db_.rows(
             "SELECT D.*, " + stackName + " FROM GENERAL_FUMIGATION_STACK D" + placeOfLine + ofRecord, key))
        fumigation.stacks.push_back({readStack(row), row["NEXT_FUMIGATION_DATE"].date()});
    for (const Row row : db_.rows(
             "SELECT D.*, M.MEDICINE_NAME FROM GENERAL_FUMIGATION_MED D" + medicineOfLine + ofRecord, key))
        fumigation.lines.push_back(readMedicineLine(row, "ISSUED"));
    return fumigation;
}

Id GeneralFumigationStore::save(std::optional<Id> key, const GeneralFumigation& fumigation)
{
    Transaction transaction{db_};
    const Slip slip = writeHeader(context_, generalSlips, key, fumigation, totalOf(fumigation.lines));
    const Columns link = slip.link + Columns{{"GEN_DATE", fumigation.date}};
    for (const MedicineLine& line : fumigation.lines)
        db_.insert("GENERAL_FUMIGATION_MED", link + issuedColumns(line));
    for (const DueStack& stack : fumigation.stacks)
        db_.insert("GENERAL_FUMIGATION_STACK", link + placeColumns(stack) +
                                                   Columns{{"NEXT_FUMIGATION_DATE", stack.nextDate},
                                                           {"FUMIGATION_DATE", fumigation.date}});
    transaction.commit();
    return slip.key;
}

void GeneralFumigationStore::remove(Id key)
{
    db_.run("DELETE FROM GENERAL_FUMIGATION WHERE GEN_ID = ?", key);
}

std::vector<DueStack> GeneralFumigationStore::stacksDue(Id godown, QDate fumigated)
{
    const QDate due = fumigated.addMonths(static_cast<int>(readSetup(db_, "NEXT_FUMIGATION")[0].integer()));
    std::vector<DueStack> stacks;
    for (const Row row :
         db_.rows("SELECT S.*, " + stackName + stacksInGodowns + " WHERE S.GODOWN_ID = ? ORDER BY S.STACK_ID",
                  godown))
        stacks.push_back({readStack(row), due});
    return stacks;
}

ListEntries PartyFumigationStore::list()
{
    return db_.entries("SELECT H.GATE_PASS_ID, H.GATE_PASS_CODE || ' - ' || P.PARTY_NAME FROM GATE_PASS H"
                       " JOIN PARTY_MASTER P ON P.PARTY_ID = H.PARTY_ID ORDER BY H.SLIP_NO DESC");
}

PartyFumigation PartyFumigationStore::load(Id key)
{
    const Record head = readHeader(db_, partySlips, key);
    PartyFumigation fumigation{readFumigation(head, partySlips),
                               lookups::parties.entry(db_, head["PARTY_ID"].integer()),
                               head["TRUCK_NO"].text()};
    fumigation.bill.discount = head["GP_DISC"].decimal();
    fumigation.bill.st = head["GP_ST"].decimal();
    for (const Row row :
         db_.rows("SELECT D.*, M.MEDICINE_NAME, " + stackName + " FROM GATE_PASS_DETAIL D" + medicineOfLine +
                      placeOfLine + " WHERE D.GATE_PASS_ID = ? ORDER BY D.GP_DETAIL_ID",
                  key))
        fumigation.lines.push_back({readMedicineLine(row, "ISSUED"), readStack(row), row["BLOCK"].text()});
    return fumigation;
}

Id PartyFumigationStore::save(std::optional<Id> key, const PartyFumigation& fumigation)
{
    if (fumigation.party.id == 0)
        throw Refusal(messages::selectParty);
    Transaction transaction{db_};
    const Columns party{{"PARTY_ID", fumigation.party.id}};
    const Slip slip = writeHeader(context_, partySlips, key, fumigation, totalOf(fumigation.lines),
                                  party + Columns{{"TRUCK_NO", fumigation.block},
                                                  {"GP_DISC", fumigation.bill.discount},
                                                  {"GP_ST", fumigation.bill.st}});
    for (const PartyFumigationLine& line : fumigation.lines)
        db_.insert("GATE_PASS_DETAIL", slip.link + party + issuedColumns(line) + placeColumns(line.place) +
                                           Columns{{"BLOCK", line.block}, {"VAT_PER", line.vat}});
    transaction.commit();
    return slip.key;
}

void PartyFumigationStore::remove(Id key)
{
    db_.run("DELETE FROM GATE_PASS WHERE GATE_PASS_ID = ?", key);
}

ListEntries PartyFumigationStore::activeParties()
{
    NamedTable active = lookups::parties;
    active.condition = "STATUS = 'Active'";
    return active.entries(db_);
}

ListEntries PartyFumigationStore::stacks(std::optional<Id> godown)
{
    Query query{"SELECT S.STACK_ID, " + stackName + stacksInGodowns};
    if (godown)
        query.add("WHERE S.GODOWN_ID = ?", godown);
    return db_.entries(query.add("ORDER BY G.GODOWN_NAME, S.STACK_NAME, S.STACK_ID"));
}

Rows PartyFumigationStore::slipRows(Id key)
{
    return db_.rows("SELECT P.PARTY_NAME, M.MEDICINE_CODE, M.MEDICINE_NAME, M.MEDICINE_UNIT, H.*, D.ISSUED,"
                    " D.BATCH_NO, D.RATE, D.VAT_PER FROM GATE_PASS H"
                    " JOIN PARTY_MASTER P ON P.PARTY_ID = H.PARTY_ID"
                    " JOIN GATE_PASS_DETAIL D ON D.GATE_PASS_ID = H.GATE_PASS_ID" +
                        medicineOfLine + " WHERE H.GATE_PASS_ID = ? ORDER BY D.GP_DETAIL_ID",
                    key);
}

} // namespace zovrek
