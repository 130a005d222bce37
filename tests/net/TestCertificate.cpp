/*
 * Makes a P-256 key, signs a certificate with that same key and returns both as PEM text. Owning
 * pointers free the OpenSSL objects even when a step throws, and Check turns a failed result into
 * a std::runtime_error that names the step. The extensions go in before the signature, because it
 * covers them.
 */
#include "net/TestCertificate.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace net_test {
namespace {

template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;

void Check(bool ok, const char* step) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + step);
}

// The certificate is both issuer and subject because it signs itself. X509_add_ext stores a copy,
// so the local pointer still frees its own.
void AddExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  Check(extension && X509_add_ext(certificate, extension.get(), -1) == 1, value);
}

Certificate SelfSigned(EVP_PKEY* key, const std::string& names) {
  Certificate certificate(X509_new());
  Check(certificate != nullptr, "X509_new");
  X509* c = certificate.get();
  // The field counts from zero: 2 means version 3, which extensions require.
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
  X509_gmtime_adj(X509_getm_notBefore(c), -60);
  X509_gmtime_adj(X509_getm_notAfter(c), 3600);
  X509_set_pubkey(c, key);
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(c, name);
  AddExtension(c, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(c, NID_subject_alt_name, names.c_str());
  // Success returns the signature's size, hence the test for above 0 instead of 1.
  Check(X509_sign(c, key, EVP_sha256()) > 0, "X509_sign");
  return certificate;
}

template <class Write>
std::string Pem(Write write) {
  Bio bio(BIO_new(BIO_s_mem()));
  Check(bio && write(bio.get()) == 1, "PEM");
  char* data = nullptr;
  // The memory belongs to the BIO and has no terminating zero, so it is copied by size before the
  // BIO is freed.
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

TestCertificate MakeTestCertificate(const std::string& names) {
  Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "EVP_EC_gen");
  const Certificate certificate = SelfSigned(key.get(), names);
  return {Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); }),
          Pem([&](BIO* bio) {
            return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
          })};
}

}  // namespace net_test
