#include "delivery/stack_transfer_store.h"

#include "common/text.h"
#include "db/audit_stamp.h"
#include "delivery/delivery.h"

namespace zovrek {

namespace {

bool stays(const StackTransfer::Line& line)
{
    return line.to.godown.id == 0 && line.to.stack.id == 0 && !line.date.isValid();
}

Columns slipColumns(const StackTransfer& transfer, Id slip)
{
    return {{"DEPOSIT_ID", transfer.deposit},
            {"PARTY_ID", transfer.party.id},
            {"ALL_TRANSECTION", transfer.transaction},
            {"DATE_FROM", transfer.depositDate},
            {"RECIEPT_NO", transfer.whr},
            {"VOUCHER_NO", slip},
            {"VOUCHER_NO_TXT", "SH-" + QString::number(slip)},
            {"SHIFT_REASON", trimBlanks(transfer.reason)},
            {"SHIFT_CHARGE", transfer.charge}};
}

Columns lineColumns(const StackTransfer::Line& line)
{
    return {{"DETAIL_ID", line.depositLine},
            {"GODOWN_ID", line.to.godown.id},
            {"STACK_ID", line.to.stack.id},
            {"BLOCK", trimBlanks(line.to.block)},
            {"SHIFT_DATE", line.date},
            {"DATE_TO", line.date},
            {"VOUCHER_DATE", line.date},
            {"GODOWN_ID_FROM", line.from.godown.id},
            {"STACK_ID_FROM", line.from.stack.id},
            {"BLOCK_FROM", trimBlanks(line.from.block)}};
}

} // namespace

StackTransfer StackTransferStore::propose(Id transaction) const
{
    const Record whr = db_.one(
        "SELECT D.DEPOSIT_ID, D.RECIEPT_NO, D.DEPOSIT_DATE, P.PARTY_ID, P.PARTY_NAME, P.ADDRESS1, P.PHONE_NO"
        " FROM GOODS_DEPOSIT D JOIN PARTY_MASTER P ON P.PARTY_ID = D.PARTY_ID"
        " WHERE D.ALL_TRANSECTION = ?",
        transaction);
    StackTransfer transfer{.deposit = whr["DEPOSIT_ID"].integer(),
                           .transaction = transaction,
                           .whr = whr["RECIEPT_NO"].decimal(),
                           .depositDate = whr["DEPOSIT_DATE"].date(),
                           .party = {whr["PARTY_ID"].integer(), whr["PARTY_NAME"].text()},
                           .address = whr["ADDRESS1"].text(),
                           .phone = whr["PHONE_NO"].text()};
    for (const Row row :
         db_.rows("SELECT L.DETAIL_ID, L.BLOCK, G.GODOWN_ID, G.GODOWN_NAME, S.STACK_ID, S.STACK_NAME"
                  " FROM GOODS_DEPOSIT_DETAIL L JOIN STACK_MASTER S ON S.STACK_ID = L.STACK_ID"
                  " JOIN GODOWN_MASTER G ON G.GODOWN_ID = S.GODOWN_ID"
                  " WHERE L.ALL_TRANSECTION = ? ORDER BY L.DETAIL_ID",
                  transaction))
        transfer.lines.push_back({.depositLine = row["DETAIL_ID"].integer(),
                                  .from = {{row["GODOWN_ID"].integer(), row["GODOWN_NAME"].text()},
                                           {row["STACK_ID"].integer(), row["STACK_NAME"].text()},
                                           row["BLOCK"].text()}});
    return transfer;
}

ListEntries StackTransferStore::stacksOf(Id godown) const
{
    return db_.entries("SELECT STACK_ID, STACK_NAME FROM STACK_MASTER WHERE GODOWN_ID = ? ORDER BY 2, 1",
                       godown);
}

bool StackTransferStore::isComplete(const StackTransfer::Line& line) const
{
    return line.date.isValid() &&
           db_.exists("SELECT 1 FROM STACK_MASTER WHERE STACK_ID = ? AND GODOWN_ID = ?", line.to.stack.id,
                      line.to.godown.id);
}

bool StackTransferStore::isStillDeposited(const StackTransfer& transfer,
                                          const StackTransfer::Line& line) const
{
    return db_.exists(
        "SELECT 1 FROM GOODS_DEPOSIT D JOIN GOODS_DEPOSIT_DETAIL L ON L.DEPOSIT_ID = D.DEPOSIT_ID"
        " WHERE D.DEPOSIT_ID = ? AND D.PARTY_ID = ? AND L.DETAIL_ID = ? AND L.STACK_ID = ?",
        transfer.deposit, transfer.party.id, line.depositLine, line.from.stack.id);
}

Id StackTransferStore::save(const StackTransfer& transfer)
{
    if (std::ranges::all_of(transfer.lines, stays))
        return 0;
    Transaction transaction{db_};
    const Id slip = db_.nextKey("WHR_STACKS", "VOUCHER_NO");
    Id key = db_.nextKey("WHR_STACKS", "POS_ID");
    const Columns shared =
        slipColumns(transfer, slip) + stampColumns(context_.stamp) + Columns{{"USER_ID", context_.UserId}};
    for (const StackTransfer::Line& line : transfer.lines) {
        if (stays(line))
            continue;
        if (!isComplete(line))
            throw Refusal(messages::improperSelection);
        if (!isStillDeposited(transfer, line))
            throw Refusal(messages::whrChanged);
        db_.insert("WHR_STACKS", shared + lineColumns(line) + Columns{{"POS_ID", key++}});
    }
    transaction.commit();
    return slip;
}

} // namespace zovrek
