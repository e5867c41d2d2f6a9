/*
 * Names an error by its dynamic type, so a derived exception caught by its base shows its own
 * type.
 */
#include "base/error_text.hpp"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace kib {

std::string ErrorText(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  // The buffer comes from malloc, hence free; if demangling fails, the mangled name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                              &std::free);
  return std::string(status == 0 && demangled ? demangled.get() : mangled) + ": " + error.what();
}

}  // namespace kib
