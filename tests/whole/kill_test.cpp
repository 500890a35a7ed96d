#include "db/open_database.h"
#include "db/setup_row.h"
#include "platform/files.h"
#include "provision/provision.h"
#include "shell/backup.h"
#include "stockreports/stock_builds.h"
#include "support/book.h"
#include "whole/clerk.h"
#include "whole/database_writes.h"
#include "whole/soundness.h"

#include <QElapsedTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zovrek {
namespace {

using testing::IsEmpty;

enum Task { Saves, Build, Backup, Recovery, TaskCount };

// A key in this form is used as it is. Deriving one from a password would take most of the test's time.
const QString rawKey = "x'" + QString(64, 'a') + "'";

// A round is two steps: a save, and then the task.
constexpr int steps = 2;

// Counted from the start of a round's last step: by the clock, or in writes to the database.
struct Moment {
    std::int64_t nanoseconds = 0;
    std::int64_t writes = 0;
};

void killSelfAfter(std::int64_t nanoseconds)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec delay{{}, {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
        throw Error("No timer");
}

class Killed : public StoreTest {
protected:
    Killed()
    {
        db.close();
        QFile::remove(file);
        platform.password = twinPlatform.password = rawKey;
        provision(platform.folders(), rawKey, context.today());
        provision(twinPlatform.folders(), rawKey, context.today());
        OpenDatabase(db, platform);
        addMasters();
        Clerk::openAccounts(context);
        Transaction transaction{db};
        Clerk clerk{context, 0};
        for (int step = 0; step < 150; ++step)
            clerk.work();
        transaction.commit();
        copyToDisk(file, lastBackup);
    }

    void take(int step, Context& books, unsigned round) const
    {
        const Task task = step == 0 ? Saves : static_cast<Task>(round % TaskCount);
        if (task == Saves) {
            for (Clerk clerk{books, round * steps + step}; clerk.work().refused;) {
            }
        } else if (task == Build) {
            runStockBuild(books, round % 8 < 4 ? StockBuild::LongLedger : StockBuild::Monthly,
                          {books.FyrOpening.addDays(round % 300), books.FyrClosing});
        } else if (task == Backup) {
            backUp(books);
        } else {
            recover(books, lastBackup);
        }
    }

    struct Rehearsal {
        // After each step.
        std::vector<QByteArray> states;
        Moment end;
    };

    // The round, undisturbed, on a copy of the books.
    Rehearsal rehearse(unsigned round)
    {
        copyToDisk(file, twinPlatform.folders().database());
        Database twinDb;
        OpenDatabase(twinDb, twinPlatform);
        Context twin{twinDb, twinPlatform};
        twin.stamp = context.stamp;
        readRunSettings(twin);
        Rehearsal rehearsal;
        for (int step = 0; step < steps; ++step) {
            rehearsal.end = {};
            const DatabaseWrites counter{[&] { return ++rehearsal.end.writes > 0; }};
            QElapsedTimer timer;
            timer.start();
            take(step, twin, round);
            rehearsal.end.nanoseconds = timer.nsecsElapsed();
            rehearsal.states.push_back(fingerprint(twinDb));
        }
        return rehearsal;
    }

    // Another process plays the round, and is killed at that moment. Returns how many of its steps had
    // returned.
    int playAndKill(unsigned round, Moment moment)
    {
        int ends[2];
        if (pipe(ends) != 0)
            throw Error("No pipe");
        const pid_t child = fork();
        if (child == 0)
            playUntilKilled(round, moment, ends[1]);
        close(ends[1]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        char marks[steps];
        const auto returned = static_cast<int>(read(ends[0], marks, steps));
        close(ends[0]);
        return returned;
    }

    [[noreturn]] void playUntilKilled(unsigned round, Moment moment, int marks) noexcept
    {
        OpenDatabase(db, platform);
        std::optional<DatabaseWrites> countdown;
        for (int step = 0; step < steps; ++step) {
            if (step == steps - 1 && moment.writes > 0)
                countdown.emplace([&] { return --moment.writes > 0 || raise(SIGKILL) == 0; });
            else if (step == steps - 1)
                killSelfAfter(moment.nanoseconds);
            take(step, context, round);
            if (write(marks, "+", 1) != 1)
                std::abort();
        }
        raise(SIGKILL);
        std::abort();
    }

    // The next recovery brings the last of them back. Returns how many there were.
    qsizetype expectWholeBackups(const QByteArray& state)
    {
        const QFileInfoList backups = QDir{platform.folders().backups}.entryInfoList({"*.mdb"});
        for (const QFileInfo& backup : backups) {
            renameOnDisk(backup.filePath(), lastBackup);
            Database copy;
            openBook(copy, lastBackup, rawKey);
            EXPECT_THAT(faultsOf(copy), IsEmpty());
            EXPECT_EQ(fingerprint(copy), state);
        }
        return backups.size();
    }

    FakePlatform twinPlatform;
    const QString file = platform.folders().database();
    const QString lastBackup = twinPlatform.folders().data + "/last.mdb";
};

// The moments depend on the machine's speed, but what must hold does not. Should too few of them have fallen
// within a task, the rounds go on.
TEST_F(Killed, AtAnyMomentTheBooksAreAsBeforeOrAfterTheWorkInHand)
{
    std::mt19937_64 random{7};
    std::array<int, TaskCount> cutShort{};
    int rolledBack = 0;
    for (unsigned round = 0; round < 200 || std::ranges::min(cutShort) < 10 || rolledBack < 10; ++round) {
        ASSERT_LT(round, 2000U) << "The kills miss the work";
        SCOPED_TRACE("round " + std::to_string(round));
        db.close();
        const Rehearsal rehearsal = rehearse(round);
        // The file itself is written in so short a time that the clock would hardly ever fall within it.
        const auto upTo = [&](std::int64_t last) {
            return std::uniform_int_distribution<std::int64_t>{1, last}(random);
        };
        const auto [nanoseconds, writes] = rehearsal.end;
        const int returned =
            playAndKill(round, writes > 0 && upTo(3) > 1 ? Moment{.writes = upTo(writes)}
                                                         : Moment{upTo(nanoseconds * 6 / 5)});
        cutShort[round % TaskCount] += returned < steps;

        const QByteArray asLeft = readFile(file);
        OpenDatabase(db, platform);
        rolledBack += readFile(file) != asLeft;
        ASSERT_THAT(faultsOf(db), IsEmpty());
        ASSERT_THAT(fingerprint(db),
                    testing::AnyOf(rehearsal.states.at(returned - 1), rehearsal.states.back()));
        const bool backupIsDue = round % TaskCount == Backup && returned == steps;
        ASSERT_GE(expectWholeBackups(rehearsal.states.back()), backupIsDue ? 1 : 0);
    }
}

} // namespace
} // namespace zovrek
