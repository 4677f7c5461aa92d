/*
 * Builds an elliptic-curve key and a certificate signed with that same key, then writes both as
 * PEM files. The certificate is filled in completely before it is signed, because the signature
 * covers its contents. Once the key exists, failures are collected in `error`, so a single exit
 * path closes the files and frees the objects.
 */
#include "services/net/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace servicestest {

std::string writeSelfSignedCertificate(const std::string& folder) {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  if (!key) return "no key";
  X509* cert = X509_new();
  // The version field counts from zero, so 2 means X.509 version 3, which extensions require.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from an hour ago until an hour from now, so a small clock difference cannot become the
  // reason for a refusal.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject being the same name is what makes the certificate self-signed.
  X509_set_issuer_name(cert, name);
  // The name matches, so only the missing trust can make a client refuse it.
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
    // The certificate stores its own copy of the extension, so the original is freed here.
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
  }
  std::string error;
  if (!X509_sign(cert, key, EVP_sha256())) error = "cannot sign";
  // Each step runs only if the one before it worked, so a null file never reaches the PEM writers,
  // and a signing error is not overwritten by the later message.
  FILE* c = error.empty() ? std::fopen((folder + "/cert.pem").c_str(), "w") : nullptr;
  FILE* k = c ? std::fopen((folder + "/key.pem").c_str(), "w") : nullptr;
  if (!c || !k || !PEM_write_X509(c, cert) ||
      !PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr)) {
    if (error.empty()) error = "cannot write the PEM files";
  }
  if (c) std::fclose(c);
  if (k) std::fclose(k);
  X509_free(cert);
  EVP_PKEY_free(key);
  return error;
}

}  // namespace servicestest
