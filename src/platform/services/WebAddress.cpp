#include "platform/services/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace orvik {
namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

} // namespace

bool IsWebAddress(const std::string& url)
{
    for (const std::string scheme : {"http://", "https://"})
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

} // namespace orvik
