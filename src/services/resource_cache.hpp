#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/scene/template.hpp"

namespace kib {

struct CachedResource {
  std::string Category;
  std::string Path;
  /// Empty when nothing is registered under the path.
  Template Object;
};

/// The templates that screens have asked for, kept for the whole run.
class ResourceCache {
 public:
  /// Found by the path alone; the first caller's category only groups entries for releasing.
  static const CachedResource& Get(std::string_view category, std::string_view path);

  /// A copy of a "UI" template as the last child of `parent`. Throws when there is no such template.
  static Node& Create(std::string_view path, Node& parent) { return Get("UI", path).Object.Instantiate(parent); }
  /// The same, giving the component on its root.
  template <class T>
  static T& Create(std::string_view path, Node& parent) {
    return Create(path, parent).Get<T>();
  }

  static void DestroyCachedResources(std::string_view category);
  static void DestroyAllResources() { CachedResources.clear(); }

 private:
  static inline std::list<CachedResource> CachedResources;
};

}  // namespace kib
