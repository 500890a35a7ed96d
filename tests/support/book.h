#pragma once

#include "common/context.h"
#include "db/database.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace zovrek {

// A machine in a temporary folder, whose clock stands still.
class FakePlatform : public Platform {
public:
    const Folders& folders() const override { return folders_; }
    QDateTime now() const override { return clock; }
    Stamp readStamp() const override { return {"BOARD-1", 1234, "192.0.2.7", "counter", 0, "", "X"}; }
    QString databasePassword() const override { return password; }

    void start(Tool tool) override;
    void setWallpaper(const QString& picture) override { wallpaper = picture; }
    void setCdDoorOpen(bool open) override { cdDoorOpen = open; }
    bool runsAtStartup() const override { return startup; }
    void SetRunAtStartup() override { startup = true; }
    void ClearRunAtStartup() override { startup = false; }
    bool hasPrinter() const override { return false; }

    QDateTime clock{{2010, 6, 18}, {14, 15, 9}};
    QString password = "test key";
    bool toolsInstalled = true;
    std::vector<Tool> started;
    QString wallpaper;
    bool cdDoorOpen = false;
    bool startup = false;

private:
    QTemporaryDir root_;
    Folders folders_{root_.filePath("data"), root_.filePath("backups"), SOURCE_FOLDER "/Report"};
};

// A goods line of a fixture. Its value is rate x weight.
struct StockLine {
    Id item = 1;
    Id stack = 1;
    Decimal bags;
    Decimal weight;
    Decimal rate;
    Decimal rent; // of a delivered line
    Id grade = 1;
};

// A newly provisioned database. Today is 18/Jun/2010, in the financial year 2010-11.
class BookTest : public testing::Test {
protected:
    BookTest();

    void setToday(QDate day) { platform.clock.setDate(day); }
    // The rows of a query, each as its values joined by "|"; Null reads as NULL.
    QStringList select(const Query& query);
    Id count(const std::string& tableAndCondition);
    // The content of a file in the data folder; empty when there is none.
    QString logText(const QString& name = "ZOVREKerr.txt") const;
    // Writes 64 bytes over the middle of the page of the index that lies deepest in the file, and opens the
    // database again, which reads only the first pages and so says nothing. Returns the page's number.
    Id damageAnIndexPage();

    // A small warehouse: the firm SHRI RAM WAREHOUSE; parties 1 RAM LAL and 2 SHYAM TRADERS; items 1 WHEAT
    // (rate 1125, rent 2.5) and 2 GRAM (2000, 3); grades 1 A and 2 B; godown 1 G1 with stacks 1 S1 and 2 S2,
    // godown 2 G2 with stack 3 S3.
    void addMasters();
    Id addLedger(const QString& name, Id group, Decimal opening = 0, const QString& side = "Dr");
    // A regular WHR, unless the further header columns say otherwise. Returns its ALL_TRANSECTION.
    Id addDeposit(Decimal number, Id party, QDate date, const std::vector<StockLine>& lines,
                  const Columns& more = {});
    // A delivery against the WHR of that number. Returns its EXIT_ID.
    Id addDelivery(Decimal number, Decimal whr, QDate date, const std::vector<StockLine>& lines);

    FakePlatform platform;
    Database db;
};

// For tests of stores, which need no windows.
class StoreTest : public BookTest {
protected:
    StoreTest();

    Context context{db, platform};
};

} // namespace zovrek
