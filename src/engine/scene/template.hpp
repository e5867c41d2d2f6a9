#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace kib {

/// A recipe for a tree of nodes: a window, a row, an effect.
class Template {
 public:
  using Builder = std::function<void(Node& root)>;

  Template() = default;
  Template(std::string name, Builder builder);

  /// The template registered under that path, if any.
  static const Template* Find(std::string_view path);
  static std::vector<std::string> RegisteredPaths();

  explicit operator bool() const { return builder_ != nullptr; }

  /// Builds a copy as the last child of `parent`. An empty template throws.
  Node& Instantiate(Node& parent) const;
  /// The same, giving the component on the copy's root.
  template <class T>
  T& Instantiate(Node& parent) const {
    return Instantiate(parent).Get<T>();
  }

 private:
  std::string name_;
  Builder builder_;
};

/// Define one beside a view's builder: `const RegisteredTemplate kTemplate("PollWindow", BuildPollWindow);`
struct RegisteredTemplate {
  RegisteredTemplate(std::string path, Template::Builder builder);
};

}  // namespace kib
