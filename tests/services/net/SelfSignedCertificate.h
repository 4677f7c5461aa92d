#pragma once
// Writes a fresh self-signed certificate for 127.0.0.1 and its key (PEM) into a folder, for a TLS
// loopback server that no client should trust.
#include <string>

namespace servicestest {

// Writes "<folder>/cert.pem" and "<folder>/key.pem"; returns an empty text on success, else why not.
std::string writeSelfSignedCertificate(const std::string& folder);

}  // namespace servicestest
