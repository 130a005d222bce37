/*
 * Builds the client TLS context and prepares each stream made from it before its handshake.
 * Certificate load errors are returned as text instead of thrown, and the context is returned even
 * then, so the caller must look at `problem` before using it.
 */
#include "platform/net/BeastTls.h"

#include <openssl/ssl.h>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>

namespace platform::net {

namespace ssl = boost::asio::ssl;

ssl::context MakeClientTlsContext(const std::string& extraCaFile, std::string& problem) {
  ssl::context context(ssl::context::tls_client);
  context.set_verify_mode(ssl::verify_peer);
  boost::system::error_code error;
  context.set_default_verify_paths(error);
  if (error) problem = "system certificates: " + error.message();
  if (!extraCaFile.empty()) {
    context.load_verify_file(extraCaFile, error);
    if (error) problem = "CA file " + extraCaFile + ": " + error.message();
  }
  return context;
}

bool PrepareTls(TlsStream& stream, const std::string& host) {
  // verify_peer alone accepts a trusted certificate issued for another host; this callback adds
  // the name check.
  stream.set_verify_callback(ssl::host_name_verification(host));
  boost::system::error_code notAnAddress;
  boost::asio::ip::make_address(host, notAnAddress);
  // A server name is a host name; addresses are never sent as one.
  if (!notAnAddress) return true;
  return SSL_set_tlsext_host_name(stream.native_handle(), host.c_str()) == 1;
}

}  // namespace platform::net
