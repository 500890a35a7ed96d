#include "masters/account_stores.h"

#include "common/text.h"

namespace zovrek {

namespace {

constexpr Id lastMainGroup = 27;
constexpr Id bankGroup = 2;
constexpr Id supplierGroup = 22;

Id nextLedger(Database& db)
{
    return db.nextKey("LEDGER_MASTER", "LEDGER_ID");
}

Id openAccount(Database& db)
{
    const Id key = nextLedger(db);
    db.insert("LEDGER_MASTER", {{"LEDGER_ID", key}});
    return key;
}

void rewriteAccount(Database& db, Id key, Id group, Field name, const Columns& more = {})
{
    db.update("LEDGER_MASTER", Columns{{"GROUP_ID", group}, {"LEDGER_NAME", upperName(name.text())}} + more,
              "LEDGER_ID", key);
}

} // namespace

ListEntries GroupStore::list()
{
    return db_.entries("SELECT GROUP_ID, GROUP_NAME FROM GROUP_MASTER ORDER BY GROUP_ID");
}

void GroupStore::requireChangeable(Id key)
{
    if (key <= lastMainGroup)
        throw Refusal({"Can't Modify & Delete Main Group", "Group Master", Icon::Exclamation});
}

void GroupStore::complete(Id key, const Row& saved)
{
    const Record parent = load(saved["UNDER_GROUP_ID"].integer());
    update(key, {{"DETAILS", upperName(parent["GROUP_NAME"].text())},
                 {"EFFECT_ON", parent["EFFECT_ON"]},
                 {"GROUP_TYPE", parent["GROUP_TYPE"]}});
}

void LedgerStore::requireChangeable(Id key)
{
    if (isFixed(key))
        throw InUse();
}

void LedgerStore::remove(Id key)
{
    // Every purchase debits it by number, the first one too.
    if (key == purchaseLedger)
        throw InUse();
    MasterStore::remove(key);
}

Id BankStore::create()
{
    const Id key = openAccount(db_);
    db_.insert("BANK_MASTER", {{"BNO", key}});
    return key;
}

void BankStore::complete(Id key, const Row& saved)
{
    rewriteAccount(
        db_, key, bankGroup, saved["BANK_NAME"],
        {{"LEDGER_OPENING", saved["OPENING"]}, {"LEDGER_OPENING_TYPE", "Dr"}, {"ADDRESS", saved["ADDRESS"]}});
}

SupplierStore::SupplierStore(Context& context)
    : MasterStore(context.db, lookups::suppliers), journal_(context)
{
}

ListEntries SupplierStore::listByCode()
{
    return db_.entries("SELECT VENDOR_ID, VENDOR_CODE FROM VENDOR_MASTER ORDER BY 2, 1");
}

Id SupplierStore::nextCode()
{
    return nextLedger(db_);
}

Id SupplierStore::create()
{
    const Id key = openAccount(db_);
    db_.insert("VENDOR_MASTER",
               {{"VENDOR_ID", key}, {"ALL_TRANSECTION", journal_.registerTransaction("Suppliers")}});
    return key;
}

void SupplierStore::complete(Id key, const Row& saved)
{
    rewriteAccount(db_, key, supplierGroup, saved["VENDOR_NAME"]);
    update(key,
           {{"VENDOR_CODE", key}, {"GROUP", types.entry(db_, saved["GROUP_ID"].integer()).text.toUpper()}});
}

} // namespace zovrek
