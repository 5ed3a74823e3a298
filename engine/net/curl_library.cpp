/*
 * Opens libcurl at run time, looks up each function by name into a table of pointers, then runs
 * libcurl's global initialisation. The table, or the text saying what failed, is stored in a
 * function-local static, so the first call does the work and later calls read the stored answer.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The name libcurl has carried since its present interface began (7.16, 2006): what the build's
// -lcurl would have recorded.
constexpr const char* kCurlSoname = "libcurl.so.4";

// Either ok is true and every pointer in the table is set, or ok is false and error says why.
struct Loaded {
  CurlLibrary library{};
  std::string error;
  bool ok = false;
};

// Function is deduced from the pointer being filled, so the cast takes its signature from curl's
// own header. A name found missing earlier stays in error.
template <typename Function>
bool find(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(::dlsym(handle, name));
  if (!function && error.empty()) error = std::string(kCurlSoname) + " has no " + name;
  return function != nullptr;
}

Loaded load() {
  Loaded loaded;
  // RTLD_LOCAL: its symbols serve the client only, never a library loaded later.
  void* handle = ::dlopen(kCurlSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    // dlerror may return null, which std::string must not be given.
    loaded.error = std::string("libcurl cannot be loaded: ") + (why ? why : kCurlSoname);
    return loaded;
  }
  CurlLibrary& l = loaded.library;
  std::string& e = loaded.error;
  bool all = find(handle, "curl_easy_init", l.easy_init, e);
  all &= find(handle, "curl_easy_cleanup", l.easy_cleanup, e);
  all &= find(handle, "curl_easy_setopt", l.easy_setopt, e);
  all &= find(handle, "curl_easy_getinfo", l.easy_getinfo, e);
  all &= find(handle, "curl_easy_strerror", l.easy_strerror, e);
  all &= find(handle, "curl_slist_append", l.slist_append, e);
  all &= find(handle, "curl_slist_free_all", l.slist_free_all, e);
  all &= find(handle, "curl_strequal", l.strequal, e);
  all &= find(handle, "curl_multi_init", l.multi_init, e);
  all &= find(handle, "curl_multi_cleanup", l.multi_cleanup, e);
  all &= find(handle, "curl_multi_add_handle", l.multi_add_handle, e);
  all &= find(handle, "curl_multi_remove_handle", l.multi_remove_handle, e);
  all &= find(handle, "curl_multi_perform", l.multi_perform, e);
  all &= find(handle, "curl_multi_info_read", l.multi_info_read, e);
  all &= find(handle, "curl_multi_strerror", l.multi_strerror, e);
  decltype(&curl_global_init) global_init = nullptr;
  all &= find(handle, "curl_global_init", global_init, e);
  // This must come before the next call, since global_init may itself be the pointer that is null.
  if (!all) return loaded;
  if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    e = "libcurl could not be initialised";
    return loaded;
  }
  loaded.ok = true;
  return loaded;  // the handle stays open: the library is used until the process ends
}

}  // namespace

const CurlLibrary* curl_library(std::string& error) {
  // The language runs this initialiser once, even when threads race here. A failure is kept too,
  // so it is not retried.
  static const Loaded loaded = load();
  error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine
