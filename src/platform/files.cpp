#include "platform/files.h"

#include "common/error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zovrek {

namespace {

[[noreturn]] void fail(const QString& path)
{
    const int number = errno;
    throw Error(QString::fromLocal8Bit(std::strerror(number)) + ": " + path, number);
}

class OpenFile {
public:
    OpenFile(const QString& path, int flags)
        : path_(path), descriptor_(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0600))
    {
        if (descriptor_ < 0)
            fail(path_);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    // The next piece of the file; empty at its end.
    QByteArray read()
    {
        QByteArray piece(1 << 20, Qt::Uninitialized);
        const ssize_t length = ::read(descriptor_, piece.data(), piece.size());
        if (length < 0)
            fail(path_);
        piece.truncate(length);
        return piece;
    }

    void write(QByteArrayView bytes)
    {
        while (!bytes.empty()) {
            const ssize_t length = ::write(descriptor_, bytes.data(), bytes.size());
            if (length < 0)
                fail(path_);
            bytes = bytes.sliced(length);
        }
    }

    void sync()
    {
        if (::fsync(descriptor_) != 0)
            fail(path_);
    }

private:
    QString path_;
    int descriptor_;
};

constexpr int writeAnew = O_WRONLY | O_CREAT | O_TRUNC;

} // namespace

QByteArray readFile(const QString& path)
{
    OpenFile file{path, O_RDONLY};
    QByteArray content;
    for (QByteArray piece = file.read(); !piece.isEmpty(); piece = file.read())
        content += piece;
    return content;
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        fail(path);
}

void writePrivateFile(const QString& path, const QByteArray& content)
{
    OpenFile file{path, writeAnew};
    file.write(content);
    file.sync();
}

void copyToDisk(const QString& from, const QString& to)
{
    OpenFile source{from, O_RDONLY};
    OpenFile copy{to, writeAnew};
    try {
        for (QByteArray piece = source.read(); !piece.isEmpty(); piece = source.read())
            copy.write(piece);
        copy.sync();
    } catch (const Error&) {
        QFile::remove(to);
        throw;
    }
}

void renameOnDisk(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        fail(to);
    OpenFile{QFileInfo(to).absolutePath(), O_RDONLY | O_DIRECTORY}.sync();
}

} // namespace zovrek
