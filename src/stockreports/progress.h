#pragma once

#include <QString>

#include <functional>
#include <utility>

namespace zovrek {

// Told what a build is doing and how far that step has come, whenever either changes.
using BuildProgress = std::function<void(const QString& status, int percent)>;

// One step of a build, made of a known number of parts.
class BuildStep {
public:
    BuildStep(const BuildProgress& progress, QString status, std::int64_t parts)
        : progress_(progress), status_(std::move(status)), parts_(parts)
    {
        report();
    }

    void advance()
    {
        ++done_;
        report();
    }

private:
    void report()
    {
        const auto percent = static_cast<int>(100 * done_ / (parts_ + 1));
        if (std::exchange(percent_, percent) != percent && progress_)
            progress_(status_, percent);
    }

    const BuildProgress& progress_;
    QString status_;
    std::int64_t parts_;
    std::int64_t done_ = 0;
    int percent_ = -1;
};

inline const QString calculatingDeposits = "Calculating Goods Deposit";
inline const QString calculatingDeliveries = "Calculating Goods Delivery";
inline const QString calculatingOpenings = "Calculating Openings";

} // namespace zovrek
