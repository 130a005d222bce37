#pragma once
// A throw-away certificate for the TLS tests, made when the test runs: self-signed (so it is its
// own CA) for the given names, valid for an hour.
#include <string>

namespace net_test {

struct TestCertificate {
  std::string certificatePem;
  std::string privateKeyPem;
};

// `names` as in a subjectAltName extension, e.g. "DNS:localhost,IP:127.0.0.1".
TestCertificate MakeTestCertificate(const std::string& names);

}  // namespace net_test
