/*
 * Keeps a process-wide table of node recipes by path and turns a recipe into live nodes.
 * RegisteredTemplate objects fill the table, Find hands out pointers into it, and Instantiate runs
 * a recipe's builder on a new child.
 */
#include "engine/scene/template.hpp"

#include <map>
#include <stdexcept>

#include "engine/scene/stage.hpp"

namespace kib {
namespace {

std::map<std::string, Template, std::less<>>& Registry() {
  // Created on first use, so constants in other source files can register during static
  // initialisation in any order.
  static std::map<std::string, Template, std::less<>> registry;
  return registry;
}

}  // namespace

Template::Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

const Template* Template::Find(std::string_view path) {
  const auto found = Registry().find(path);
  return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string> Template::RegisteredPaths() {
  std::vector<std::string> paths;
  for (const auto& entry : Registry()) paths.push_back(entry.first);
  return paths;
}

Node& Template::Instantiate(Node& parent) const {
  if (!builder_) throw std::runtime_error("The template \"" + name_ + "\" is absent");
  Node& root = parent.AddChild(name_);
  try {
    Stage::Build([&] { builder_(root); });
  } catch (...) {
    root.SetActive(false);
    root.Destroy();
    throw;
  }
  return root;
}

RegisteredTemplate::RegisteredTemplate(std::string path, Template::Builder builder) {
  // "ui/PollWindow" names the root "PollWindow"; without a slash, npos + 1 wraps to 0 and the
  // whole path is the name.
  Template recipe(path.substr(path.rfind('/') + 1), std::move(builder));
  if (!Registry().emplace(path, std::move(recipe)).second) throw std::logic_error("Two templates are named " + path);
}

}  // namespace kib
