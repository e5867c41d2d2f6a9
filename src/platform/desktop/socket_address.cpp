/*
 * Splits a ws or wss address into the parts of a connection, leaving the syntax to libcurl's URL
 * parser; other schemes, a missing host or text that does not parse give no result.
 */
#include "platform/desktop/socket_address.hpp"

#include <memory>

#include <curl/curl.h>

#include "base/text.hpp"

namespace kib {

std::optional<SocketAddress> SocketAddress::Parse(const std::string& address) {
  const std::string text(Trim(address));
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  // The flag admits schemes that this libcurl cannot transfer itself; the scheme is checked below.
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return {};
  const auto part = [&](CURLUPart which) {
    char* value = nullptr;
    curl_url_get(url.get(), which, &value, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(value, curl_free);
    return std::string(value ? value : "");
  };

  const std::string scheme = part(CURLUPART_SCHEME);
  const std::string host = part(CURLUPART_HOST);
  const std::string port = part(CURLUPART_PORT);
  const std::string query = part(CURLUPART_QUERY);
  const bool secure = scheme == "wss";
  if ((!secure && scheme != "ws") || host.empty()) return {};
  const char* usualPort = secure ? "443" : "80";
  return SocketAddress{.secure = secure,
                       .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
                       .port = port.empty() ? usualPort : port,
                       .authority = port.empty() ? host : host + ':' + port,
                       .target = part(CURLUPART_PATH) + (query.empty() ? "" : '?' + query)};
}

}  // namespace kib
