// An earlier data file that can still be read but not opened for writing, not even by root:
// it carries the immutable attribute. Such a file cannot be removed either, so it lives in a
// folder of its own outside the program's working directory, and the working directory gets
// a symbolic link to it; the attribute is taken off again when the object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace files_test {

class UnwritableFile {
  public:
    explicit UnwritableFile(const std::string& contents) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "unwritable-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        dir_ = pattern;
        path_ = dir_ / "earlier";
        {
            std::ofstream out(path_, std::ios::binary);
            out << contents;
        }
        locked_ = setImmutable(true);
        if (locked_) {
            // the attribute must really keep a writer out
            const int fd = ::open(path_.c_str(), O_WRONLY);
            if (fd >= 0) {
                ::close(fd);
                usable_ = false;
            } else {
                usable_ = true;
            }
        }
    }

    ~UnwritableFile() {
        if (locked_) {
            setImmutable(false);
        }
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }

    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;

    // False where the file system or the user cannot lock a file this way.
    bool usable() const { return usable_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    bool setImmutable(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0) {
            return false;
        }
        int attributes = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &attributes) == 0;
        if (done) {
            attributes = on ? (attributes | FS_IMMUTABLE_FL) : (attributes & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &attributes) == 0;
        }
        ::close(fd);
        return done;
    }

    std::filesystem::path dir_;
    std::filesystem::path path_;
    bool locked_ = false;
    bool usable_ = false;
};

} // namespace files_test
