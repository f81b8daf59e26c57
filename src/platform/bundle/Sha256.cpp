#include "platform/bundle/Sha256.h"

#include <openssl/evp.h>

namespace zentharo::platform {

Sha256Digest Sha256(std::string_view bytes) {
    Sha256Digest out{};
    unsigned int size = 0;
    // One-shot digest: fails only when libcrypto cannot allocate, which leaves the zero digest
    // (no bundle matches it).
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, EVP_sha256(), nullptr) != 1) out.fill(0);
    return out;
}

std::string Sha256Hex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(64);
    for (uint8_t b : Sha256(bytes)) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

}  // namespace zentharo::platform
