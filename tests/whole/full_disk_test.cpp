#include "db/open_database.h"
#include "finance/loan_store.h"
#include "fumigation/medicine_fixture.h"
#include "platform/files.h"
#include "shell/backup.h"
#include "whole/database_writes.h"
#include "whole/soundness.h"

#include <QScopeGuard>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zovrek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// While the result lives, nothing can be written beyond that place of any file.
[[nodiscard]] auto filesLimitedTo(rlim_t bytes)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{bytes, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    return qScopeGuard([=] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

// While the result lives, the file or folder cannot be written, not even by root.
[[nodiscard]] auto writeProtected(const QString& path)
{
    const auto letRootOverride = [](bool allowed) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[2]{};
        syscall(SYS_capget, &header, rights);
        rights[0].effective = allowed ? rights[0].permitted : 0;
        syscall(SYS_capset, &header, rights);
    };
    const QFile::Permissions before = QFile::permissions(path);
    QFile::setPermissions(path, before & ~(QFile::WriteOwner | QFile::WriteUser));
    letRootOverride(false);
    return qScopeGuard([=] {
        letRootOverride(true);
        QFile::setPermissions(path, before);
    });
}

// RAM LAL holds WHR 1, with a loan on it.
class BadDisk : public MedicineTest {
protected:
    BadDisk()
    {
        addLedger("HAMALI", 26);
        addLedger("WAGES", 9);
        addLedger("RENT", 8);
        db.insert("BANK_MASTER", {{"BNO", addLedger("STATE BANK", 2)}, {"BANK_NAME", "STATE BANK"}});
        addDeposit(1, 1, {2010, 4, 1}, {{1, 1, 100, 95, 1200}});
        LoanStore{db}.save({}, {1, 1, {75, {2010, 5, 1}}});
    }

    // Presses the keys on a folder that cannot be written, and then on a disk that runs full later and later,
    // until there is room. Each failure must be told and must change nothing.
    void pressUntilThereIsRoom(const QString& keys)
    {
        const QByteArray before = fingerprint(db);
        {
            const auto protection = writeProtected(platform.folders().data);
            type(keys);
        }
        ASSERT_THAT(prompts.texts(), ElementsAre(Says("unable to open database file")));
        for (int room = 0;; room += 1 + room / 8) {
            SCOPED_TRACE("room for " + std::to_string(room) + " writes");
            ASSERT_EQ(fingerprint(db), before);
            int writesLeft = room;
            {
                // Once it is full, even the rollback finds no room.
                const DatabaseWrites disk{[&] { return writesLeft-- > 0; }};
                type(keys);
            }
            if (writesLeft >= 0)
                break;
            ASSERT_THAT(prompts.texts(), ElementsAre(Says("disk is full")));
        }
        EXPECT_THAT(faultsOf(db), IsEmpty());
    }

    // A save fails when it has written a part of the file, and so does its rollback: only the journal beside
    // the file can make it whole again.
    void leaveTheFileHalfWritten()
    {
        const auto limit = filesLimitedTo(QFileInfo{file}.size() / 3);
        const QByteArray whole = readFile(file);
        ASSERT_THROW(addDeposit(2, 2, context.today(), {{2, 2, 10, 9, 2000}}), Error);
        ASSERT_TRUE(readFile(file) != whole);
        ASSERT_TRUE(QFile::exists(file + "-journal"));
    }

    const QString file = platform.folders().database();
    const QString backup = platform.folders().backups + "/18062010141509.mdb";
};

struct Entry {
    const char* window;
    QString keys;
    // Reads back what was typed.
    const char* query;
    const char* stored;
    // Asked on the way and after the save; each is answered with No.
    QStringList questions;
};

void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.window;
}

std::vector<Entry> entries()
{
    const QString deposit =
        "{Alt+A}{Enter}{Enter}{Enter}{Enter}shy{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
        "wh{Enter}{Enter}a{Enter}{Enter}50{Enter}40.5{Enter}{Enter}{Enter}{Enter}{Enter}g1{Enter}s1{Enter}";
    const char* deposited = "SELECT NOOFBAGS, TOTALWEIGHT FROM GOODS_DEPOSIT_DETAIL WHERE DEPOSIT_ID = 2";
    const auto line = [](const QString& ledger) { return ledger + "{Enter}{Down}{Enter}70{Enter}{Enter}"; };
    const QString voucher = "{Alt+A}{Enter}{Enter}";
    const char* posted = "SELECT COUNT(*), SUM(DEBIT) FROM TRANSECTION_MASTER";
    return {
        {"frmVillageMaster", "{Alt+A}amla", "SELECT VILLAGE_NAME FROM VILLAGE_MASTER WHERE VILLAGE_ID = 2",
         "Amla"},
        {"frmPartyMaster", "{Alt+A}gopal{Enter}hari",
         "SELECT PARTY_NAME, FATHER_NAME FROM PARTY_MASTER WHERE PARTY_ID = 3", "GOPAL|HARI"},
        {"frmGoodsDeposit", deposit, deposited, "50|40.5", {"Print WHR", "Print Receipt"}},
        {"frmGoodsDepositTemp", deposit, deposited, "50|40.5", {"Print Receipt"}},
        {"frmGoodsDepositOpening", deposit, deposited, "50|40.5"},
        {"frmGoodsExit", "{Alt+A}" + QString("{Enter}").repeated(10) + "40{Enter}38",
         "SELECT NOOFBAGS, TOTALWEIGHT FROM GOODS_EXIT_DETAIL", "40|38"},
        {"frmStackShift", "{Alt+L}{Alt+E}{Enter}g2{Enter}s{Enter}{Right}{Enter}{Enter}150",
         "SELECT STACK_ID, SHIFT_CHARGE FROM WHR_STACKS", "3|150"},
        {"frmUpdate", "{Enter}s{Enter}{Enter}1{Space}", "SELECT RECEIPT_NO, LEAN_MARK FROM WHR_LEAN",
         "1|LOCK"},
        {"frmLoanDetail", "{Enter}ra{Enter}1{Enter}10", "SELECT LOAN_AMT FROM LOAN_DETAILS WHERE LOAN_ID = 2",
         "11400"},
        {"frmRecovery", "{Enter}r{Enter}{Down}{Enter}{Enter}2000", "SELECT INSTALLMENT FROM LOAN_RECOVERY",
         "2000"},
        {"frmPartyCharges",
         "{Enter}{Enter}shy{Enter}{Enter}h{Enter}{Enter}70{Enter}{Enter}c",
         posted,
         "2|70",
         {"Any more", "Print Receipt"}},
        {"frmVoucherPayment", voucher + line("wa") + "{Down}", posted, "2|70", {"Any more"}},
        {"frmVoucherReceipt", voucher + line("re") + "{Down}", posted, "2|70", {"Any more"}},
        {"frmVoucherJournal", voucher + line("wa") + "{Enter}" + line("re"), posted, "2|70"},
        {"frmVoucherContra", voucher + line("ca") + "{Enter}" + line("st"), posted, "2|70"},
        {"frmStockPurchase",
         "{Enter}ag{Enter}{Enter}inv{Enter}10/6{Enter}gopal{Enter}{Enter}urgent{Enter}{Enter}{Tab}{Enter}"
         "{Enter}10{Enter}2{Enter}{Enter}{Enter}5{Alt+I}",
         posted,
         "2|52",
         {"more Items"}},
        {"frmGeneralFumigation",
         "{Enter}{Enter}gopal{Enter}{Down}{Enter}{Enter}{Enter}br{Enter}{Enter}4{Enter}{Enter}{Enter}",
         "SELECT FUMIGATION_BY, GP_NET FROM GENERAL_FUMIGATION",
         "GOPAL|800",
         {"more Items"}},
        {"frmGatePass",
         "{Enter}{Enter}{Enter}{Enter}gopal{Enter}{Enter}"
         "br{Enter}{Enter}4{Enter}{Enter}{Enter}{Down}{Enter}{Down}{Enter}{Alt+I}",
         "SELECT FUMIGATION_BY, GP_NET FROM GATE_PASS",
         "GOPAL|800",
         {"more Items"}},
        {"frmSetup", "{Alt+E}{End} two", "SELECT AUTHORITY FROM ZOVREK_SETUP", "SHRI RAM WAREHOUSE two"},
    };
}

class BadDiskEntry : public BadDisk, public testing::WithParamInterface<Entry> {};

TEST_P(BadDiskEntry, StaysOnScreenUntilItCanBeSavedWhole)
{
    const Entry& entry = GetParam();
    const QString window = entry.window;
    for (const QString& question : entry.questions)
        prompts.answer(question, false);
    if (window == "frmGoodsExit")
        prompts.enter("1");
    if (window == "frmStackShift")
        prompts.onModal("frmSearch", [](Form&) { type("{Down}{Down}{Enter}"); });
    if (window == "frmVoucherPayment")
        prompts.onModal("frmReport", [](Form&) {});

    open(window);
    type(entry.keys);
    pressUntilThereIsRoom("{Alt+S}");
    EXPECT_THAT(select(entry.query), ElementsAre(entry.stored));
    if (window == "frmLoanDetail") {
        EXPECT_THAT(prompts.texts(), ElementsAre(Says("Loan Number")));
    }
}

INSTANTIATE_TEST_SUITE_P(, BadDiskEntry, testing::ValuesIn(entries()));

TEST_F(BadDisk, AStockBuildShowsNoReportUntilItIsWhole)
{
    open("frmStockRegister");
    pressUntilThereIsRoom("{Alt+O}");
    EXPECT_THAT(printedText(active()), Says("Grand Total | 100 | 95.000"));
}

TEST_F(BadDisk, ABackupWithoutRoomSaysSoAndLeavesNoFile)
{
    open("frmBR");
    {
        const auto limit = filesLimitedTo(100'000);
        click("cmdBackup");
    }
    EXPECT_THAT(prompts.texts(),
                ElementsAre("File too large: " + platform.folders().backups + "/unfinished-backup"));
    EXPECT_THAT(QDir{platform.folders().backups}.entryList(QDir::Files), IsEmpty());
    EXPECT_EQ(count("GOODS_DEPOSIT"), 1);
    click("cmdBackup");
    EXPECT_THAT(prompts.texts(), ElementsAre("Backup Successfully Completed"));
}

TEST_F(BadDisk, AFileThatWasWriteProtectedAtTheStartSaysWhatToDo)
{
    const auto protection = writeProtected(file);
    OpenDatabase(db, platform);
    open("frmCityMaster");
    type("{Alt+A}bhopal{Alt+S}");
    EXPECT_THAT(prompts.texts(), ElementsAre(Says("start the program again")));
    EXPECT_EQ(text("txtCityName"), "Bhopal");
}

TEST_F(BadDisk, ABackupHoldsNothingOfAFailedSave)
{
    const QByteArray before = fingerprint(db);
    leaveTheFileHalfWritten();
    backUp(context);
    Database copy;
    openBook(copy, backup, platform.password);
    EXPECT_THAT(faultsOf(copy), IsEmpty());
    EXPECT_EQ(fingerprint(copy), before);
}

TEST_F(BadDisk, ARecoveryIsNotSpoiltByTheJournalOfAFailedSave)
{
    const QByteArray backedUp = fingerprint(db);
    backUp(context);
    addDeposit(3, 1, context.today(), {{1, 1, 5, 5, 1200}});
    leaveTheFileHalfWritten();
    recover(context, backup);
    EXPECT_THAT(faultsOf(db), IsEmpty());
    EXPECT_EQ(fingerprint(db), backedUp);
}

} // namespace
} // namespace zovrek
