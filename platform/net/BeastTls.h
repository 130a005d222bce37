#pragma once
// TLS for the transport: one client context trusting the system's certificates (and an extra CA
// file, for a private server or a test), and the per-connection name checks.
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <string>

namespace platform::net {

using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

// Peers are verified; `problem` names what could not be loaded (empty when all went well).
boost::asio::ssl::context MakeClientTlsContext(const std::string& extraCaFile,
                                               std::string& problem);

// Sets the server name (SNI) and checks the certificate is for `host`; false when the name cannot
// be set.
bool PrepareTls(TlsStream& stream, const std::string& host);

}  // namespace platform::net
