#pragma once
// A small disk for SQLite, for the settings suites: a file system whose capacity a test sets, so a
// nearly full disk is met without root (a tmpfs mount needs it) and without filling the machine's.
//
// While a SmallDisk lives it is SQLite's default VFS: every connection opened meanwhile (the
// game's, the checkpoint thread's, an outside reader's) writes through it to the real files, and
// a write that would take the files written through it past the capacity fails as a full disk
// does (SQLITE_FULL) and writes nothing. Space is counted as the files' sizes (a truncated or
// deleted file gives its bytes back), not in blocks; the -shm index lives in shared memory and is
// not counted. Like a tmpfs it has nothing to flush (a sync does nothing). Thread-safe: the checkpoint thread
// writes through it too.
//
//   test::SmallDisk disk(store_bytes + 2 * 1024 * 1024);   // before the store is opened
//   backend.set_free_bytes_probe([&disk] { return disk.free_bytes(); });
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string>

namespace engine::test {

class SmallDisk {
 public:
  // Files that exist already count from their first open through the disk.
  explicit SmallDisk(std::uint64_t capacity_bytes) : capacity_(capacity_bytes) {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "ww-small-disk";
    vfs_.pAppData = this;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &SmallDisk::open;
    vfs_.xDelete = &SmallDisk::remove;
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) ADD_FAILURE() << "cannot register the small disk";
  }
  ~SmallDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  std::uint64_t free_bytes() const {
    std::lock_guard lock(mutex_);
    const std::uint64_t used = used_locked();
    return used >= capacity_ ? 0 : capacity_ - used;
  }
  void set_capacity(std::uint64_t capacity_bytes) {
    std::lock_guard lock(mutex_);
    capacity_ = capacity_bytes;
  }

 private:
  struct File {
    sqlite3_file base;
    SmallDisk* disk;
    std::string path;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* as_file(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

  std::uint64_t used_locked() const {
    std::uint64_t used = 0;
    for (const auto& [path, size] : sizes_) used += size;
    return used;
  }

  // Whether `path` may grow to `end` bytes; records the new size when it may.
  bool grow(const std::string& path, std::uint64_t end) {
    std::lock_guard lock(mutex_);
    std::uint64_t& size = sizes_[path];
    if (end <= size) return true;
    if (used_locked() + (end - size) > capacity_) return false;
    size = end;
    return true;
  }
  void resize(const std::string& path, std::uint64_t size) {
    std::lock_guard lock(mutex_);
    sizes_[path] = size;
  }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    auto* disk = static_cast<SmallDisk*>(vfs->pAppData);
    File* shim = as_file(file);
    new (shim) File{{nullptr}, disk, name ? name : ""};
    const int rc = disk->real_->xOpen(disk->real_, name, shim->real(), flags, out_flags);
    if (rc != SQLITE_OK || !shim->real()->pMethods) {
      shim->~File();
      file->pMethods = nullptr;
      return rc;
    }
    sqlite3_int64 size = 0;
    shim->real()->pMethods->xFileSize(shim->real(), &size);
    if (!shim->path.empty()) disk->resize(shim->path, static_cast<std::uint64_t>(size));
    static const sqlite3_io_methods methods = make_methods();
    file->pMethods = &methods;
    return SQLITE_OK;
  }

  static int remove(sqlite3_vfs* vfs, const char* name, int sync_dir) {
    auto* disk = static_cast<SmallDisk*>(vfs->pAppData);
    const int rc = disk->real_->xDelete(disk->real_, name, sync_dir);
    if (rc == SQLITE_OK) {
      std::lock_guard lock(disk->mutex_);
      disk->sizes_.erase(name);
    }
    return rc;
  }

  static sqlite3_io_methods make_methods() {
    sqlite3_io_methods m{};
    m.iVersion = 3;
    m.xClose = [](sqlite3_file* f) {
      File* shim = as_file(f);
      const int rc = shim->real()->pMethods->xClose(shim->real());
      shim->~File();
      return rc;
    };
    m.xRead = [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
      return as_file(f)->real()->pMethods->xRead(as_file(f)->real(), out, amount, offset);
    };
    m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
      File* shim = as_file(f);
      if (!shim->path.empty() && !shim->disk->grow(shim->path, static_cast<std::uint64_t>(offset + amount)))
        return SQLITE_FULL;
      return shim->real()->pMethods->xWrite(shim->real(), data, amount, offset);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      File* shim = as_file(f);
      const int rc = shim->real()->pMethods->xTruncate(shim->real(), size);
      sqlite3_int64 now = 0;
      if (!shim->path.empty() && shim->real()->pMethods->xFileSize(shim->real(), &now) == SQLITE_OK)
        shim->disk->resize(shim->path, static_cast<std::uint64_t>(now));
      return rc;
    };
    // A disk in memory, as a tmpfs is: nothing to flush, and the tests stay quick.
    m.xSync = [](sqlite3_file*, int) { return SQLITE_OK; };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return as_file(f)->real()->pMethods->xFileSize(as_file(f)->real(), size);
    };
    m.xLock = [](sqlite3_file* f, int level) {
      return as_file(f)->real()->pMethods->xLock(as_file(f)->real(), level);
    };
    m.xUnlock = [](sqlite3_file* f, int level) {
      return as_file(f)->real()->pMethods->xUnlock(as_file(f)->real(), level);
    };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return as_file(f)->real()->pMethods->xCheckReservedLock(as_file(f)->real(), out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      // The real file's own name for itself would be the unix VFS's; SQLite asks it for the VFS name.
      if (op == SQLITE_FCNTL_VFSNAME) return SQLITE_NOTFOUND;
      return as_file(f)->real()->pMethods->xFileControl(as_file(f)->real(), op, arg);
    };
    m.xSectorSize = [](sqlite3_file* f) {
      return as_file(f)->real()->pMethods->xSectorSize(as_file(f)->real());
    };
    m.xDeviceCharacteristics = [](sqlite3_file* f) {
      return as_file(f)->real()->pMethods->xDeviceCharacteristics(as_file(f)->real());
    };
    m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
      return as_file(f)->real()->pMethods->xShmMap(as_file(f)->real(), region, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return as_file(f)->real()->pMethods->xShmLock(as_file(f)->real(), offset, n, flags);
    };
    m.xShmBarrier = [](sqlite3_file* f) { as_file(f)->real()->pMethods->xShmBarrier(as_file(f)->real()); };
    m.xShmUnmap = [](sqlite3_file* f, int delete_flag) {
      return as_file(f)->real()->pMethods->xShmUnmap(as_file(f)->real(), delete_flag);
    };
    // No memory-mapped reads: every write then goes through xWrite, where the room is counted.
    m.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
      *out = nullptr;
      return SQLITE_OK;
    };
    m.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
    return m;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  mutable std::mutex mutex_;
  std::uint64_t capacity_;
  std::map<std::string, std::uint64_t> sizes_;  // by the path SQLite gave
};

}  // namespace engine::test
