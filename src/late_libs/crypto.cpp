// OpenSSL's libcrypto, opened on first use (library.h): the digests and signature checks the
// program makes. Missing, each reports failure (0 or null), so a download's hash or signature never
// matches.
#include <openssl/evp.h>

#include "late_libs/forward.h"

using tavro::late_libs::crypto;

// These calls return 1 for success, so the fallback of 0 reads as an ordinary failure, and for
// EVP_DigestVerify as a signature that doesn't match. Callers should compare with 1, since the
// real function can also return negative values for errors. On the fallback path the output
// buffers and sizes are left untouched, so a digest may be read only after the result was checked.
// The two free functions do nothing without the library, where the matching constructors have
// returned null.
TAVRO_LATE(crypto(), const EVP_MD*, EVP_sha256, nullptr, (void), ())
TAVRO_LATE(crypto(), EVP_MD_CTX*, EVP_MD_CTX_new, nullptr, (void), ())
TAVRO_LATE_VOID(crypto(), EVP_MD_CTX_free, (EVP_MD_CTX * ctx), (ctx))
TAVRO_LATE(crypto(), int, EVP_Digest, 0,
           (const void* data, size_t count, unsigned char* md, unsigned int* size,
            const EVP_MD* type, ENGINE* impl),
           (data, count, md, size, type, impl))
TAVRO_LATE(crypto(), int, EVP_DigestInit_ex, 0,
           (EVP_MD_CTX * ctx, const EVP_MD* type, ENGINE* impl), (ctx, type, impl))
TAVRO_LATE(crypto(), int, EVP_DigestUpdate, 0, (EVP_MD_CTX * ctx, const void* d, size_t cnt),
           (ctx, d, cnt))
TAVRO_LATE(crypto(), int, EVP_DigestFinal_ex, 0,
           (EVP_MD_CTX * ctx, unsigned char* md, unsigned int* s), (ctx, md, s))
TAVRO_LATE(crypto(), EVP_PKEY*, EVP_PKEY_new_raw_public_key, nullptr,
           (int type, ENGINE* e, const unsigned char* pub, size_t len), (type, e, pub, len))
TAVRO_LATE_VOID(crypto(), EVP_PKEY_free, (EVP_PKEY * pkey), (pkey))
TAVRO_LATE(crypto(), int, EVP_DigestVerifyInit, 0,
           (EVP_MD_CTX * ctx, EVP_PKEY_CTX** pctx, const EVP_MD* type, ENGINE* e, EVP_PKEY* pkey),
           (ctx, pctx, type, e, pkey))
TAVRO_LATE(crypto(), int, EVP_DigestVerify, 0,
           (EVP_MD_CTX * ctx, const unsigned char* sigret, size_t siglen, const unsigned char* tbs,
            size_t tbslen),
           (ctx, sigret, siglen, tbs, tbslen))
