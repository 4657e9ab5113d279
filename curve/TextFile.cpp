#include "curve/TextFile.h"

#include "curve/Logger.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace curve {

ReadStatus readTextFile(const std::string& path, std::string& text)
{
    text.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return ReadStatus::CannotOpen;
    // One buffer of the file's size, filled in one pass; a file that grows meanwhile is read on.
    struct stat info {};
    size_t size = 0;
    if (::fstat(::fileno(f), &info) == 0 && info.st_size > 0)
        size = static_cast<size_t>(info.st_size);
    text.resize(size);
    size_t used = 0;
    while (used < size) {
        const size_t n = std::fread(text.data() + used, 1, size - used, f);
        if (n == 0)
            break;
        used += n;
    }
    text.resize(used);
    if (used == size && !std::ferror(f)) {
        char buffer[1 << 16];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
    }
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    return bad ? ReadStatus::ReadError : ReadStatus::Ok;
}

static bool reportRead(ReadStatus status, const std::string& path)
{
    switch (status) {
    case ReadStatus::CannotOpen:
        logDebug("cannot open input data file: %s", path.c_str());
        return false;
    case ReadStatus::ReadError:
        logError("ferror( pfile ) returns an error %d", 32);
        return false;
    case ReadStatus::Ok:
        break;
    }
    return true;
}

bool readInputFile(const std::string& path, std::string& text)
{
    return reportRead(readTextFile(path, text), path);
}

MappedFile::~MappedFile()
{
    if (mapped_)
        ::munmap(mapped_, size_);
}

ReadStatus MappedFile::open(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ReadStatus::CannotOpen;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            ::madvise(p, static_cast<size_t>(info.st_size), MADV_SEQUENTIAL);
            mapped_ = static_cast<char*>(p);
            size_ = static_cast<size_t>(info.st_size);
            ::close(fd);
            return ReadStatus::Ok;
        }
    }
    ::close(fd);
    return readTextFile(path, copy_);
}

void MappedFile::release(const char* from, const char* to) const
{
    if (!mapped_ || from < mapped_ || to > mapped_ + size_ || from >= to)
        return;
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const size_t first = (static_cast<size_t>(from - mapped_) + page - 1) / page * page;
    const size_t stop = static_cast<size_t>(to - mapped_) / page * page;
    if (stop > first)
        ::madvise(mapped_ + first, stop - first, MADV_DONTNEED);
}

bool mapInputFile(const std::string& path, MappedFile& file)
{
    return reportRead(file.open(path), path);
}

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !tempPath_.empty())
        ::unlink(tempPath_.c_str());
}

bool AtomicFileWriter::fail()
{
    if (error_.empty())
        error_ = std::strerror(errno);
    failed_ = true;
    return false;
}

bool AtomicFileWriter::open()
{
    std::string pattern = path_ + ".XXXXXX";
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0)
        return fail();
    tempPath_ = pattern;
    return true;
}

bool AtomicFileWriter::write(std::string_view bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail();
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool AtomicFileWriter::commit()
{
    if (fd_ < 0 || failed_)
        return false;
    // The file takes the usual mode of a new file rather than mkstemp's owner-only one.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed || std::rename(tempPath_.c_str(), path_.c_str()) != 0)
        return fail();
    committed_ = true;
    return true;
}

} // namespace curve
