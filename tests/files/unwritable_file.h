// An earlier data file that can still be read but not opened for writing. Its write
// permission is taken away, which keeps an ordinary user out; root passes permissions by, so
// for root the file also gets the immutable attribute. An immutable file cannot be removed,
// so the file lives in a folder of its own outside the program's working directory, and the
// working directory gets a symbolic link to it; all of it goes with the object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace files_test {

class UnwritableFile {
  public:
    // Why usable() is false: the test skips with this.
    static constexpr const char* kNotUsable =
        "neither taking away the write permission nor the immutable attribute keeps a writer "
        "out here";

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
        std::error_code ec;
        std::filesystem::permissions(path_,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove, ec);
        usable_ = !ec && !openableForWriting();
        if (!usable_) {
            immutable_ = setImmutable(true);
            usable_ = immutable_ && !openableForWriting();
        }
    }

    ~UnwritableFile() {
        if (immutable_) {
            setImmutable(false);
        }
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }

    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;

    // False where no writer can be kept out this way (see kNotUsable).
    bool usable() const { return usable_; }
    const std::filesystem::path& path() const { return path_; }

    // A preparation of the working directory: the link `name` to this file.
    std::function<void(const std::filesystem::path&)> linkedAs(const std::string& name) const {
        return [this, name](const std::filesystem::path& dir) {
            std::filesystem::create_symlink(path_, dir / name);
        };
    }

  private:
    bool openableForWriting() const {
        const int fd = ::open(path_.c_str(), O_WRONLY);
        if (fd < 0) {
            return false;
        }
        ::close(fd);
        return true;
    }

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
    bool immutable_ = false;
    bool usable_ = false;
};

} // namespace files_test
