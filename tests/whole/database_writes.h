#pragma once

#include <cerrno>
#include <functional>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace zovrek {

// While it lives, each write to a database file or its journal asks first. Where the answer is no, the disk
// is full.
class DatabaseWrites {
public:
    explicit DatabaseWrites(std::function<bool()> allowed)
    {
        allowed_ = std::move(allowed);
        replace("write", &guarded<write>);
        replace("pwrite", &guarded<pwrite, off_t>);
        replace("pwrite64", &guarded<pwrite64, off64_t>);
    }
    DatabaseWrites(const DatabaseWrites&) = delete;
    ~DatabaseWrites() { system_->xSetSystemCall(system_, nullptr, nullptr); }

private:
    template <auto call, typename... Offset>
    static ssize_t guarded(int file, const void* bytes, size_t size, Offset... offset)
    {
        if (allowed_())
            return call(file, bytes, size, offset...);
        errno = ENOSPC;
        return -1;
    }

    void replace(const char* name, auto* call)
    {
        system_->xSetSystemCall(system_, name, reinterpret_cast<sqlite3_syscall_ptr>(call));
    }

    inline static std::function<bool()> allowed_;
    sqlite3_vfs* system_ = sqlite3_vfs_find(nullptr);
};

} // namespace zovrek
