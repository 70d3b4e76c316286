// libcurl, loaded at the first transfer instead of with the program: the start then does not pay
// for it and the twenty libraries it brings (TLS, Kerberos, LDAP, SSH), which no window needs before
// the first look-up on the internet.
#pragma once

#include <QString>
#include <curl/curl.h>

namespace nsCurl {
// The library's functions that the transfers use.
struct Functies {
    CURL *(*easy_init)();
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...);
    CURLcode (*easy_perform)(CURL *);
    CURLcode (*easy_getinfo)(CURL *, CURLINFO, ...);
    void (*easy_cleanup)(CURL *);
    const char *(*easy_strerror)(CURLcode);
    curl_slist *(*slist_append)(curl_slist *, const char *);
    void (*slist_free_all)(curl_slist *);
};

// Loaded and initialised (curl_global_init) once, from whichever thread asks first; null when the
// library cannot be loaded, with the reason in `fout`.
const Functies *functies(QString *fout = nullptr);
} // namespace nsCurl
