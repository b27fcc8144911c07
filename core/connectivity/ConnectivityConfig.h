#pragma once

#include <string>

#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Where the connectivity check looks: a public name server that answers ICMP echo (an IPv4
// address) and a public web page that normally answers 200 or a redirect. A name server that is
// no address (empty) fails at once, so the page alone decides (the tests' loopback overlay).
class ConnectivityConfig : public AAssetConfig {
public:
    std::string PublicDnsServer = "1.1.1.1";
    std::string PublicRequestPage = "https://www.debian.org/";

    void ReadFields(JsonFieldReader& r) {
        r.Read("PublicDnsServer", PublicDnsServer);
        r.Read("PublicRequestPage", PublicRequestPage);
    }
};

}  // namespace campfire
