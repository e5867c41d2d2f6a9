/*
 * Holds one HTTP answer, by default a successful plain-text one.
 */
#pragma once

#include <string>

namespace kib::standin {

struct WebReply {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
};

}  // namespace kib::standin
