#pragma once
// CurlLibrary: the libcurl functions the HTTP client uses, from libcurl opened on first use.
//
// Linking libcurl would make every start of the game load and bind it with its TLS, Kerberos, LDAP
// and SSH libraries (some thirty of them), though most runs never send a request. The client asks
// for the library when it sends its first request instead: curl_library() opens it once per
// process, initialises it (curl_global_init) and keeps it until the process ends. Thread-safe.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_strequal) strequal;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_strerror) multi_strerror;
};

// The process's libcurl, ready to use; null when it cannot be opened or initialised, with `error`
// saying why (the same answer on every later call).
const CurlLibrary* curl_library(std::string& error);

}  // namespace engine
