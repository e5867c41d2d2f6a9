#include "services/resource_cache.hpp"

#include <algorithm>

namespace kib {

const CachedResource& ResourceCache::Get(std::string_view category, std::string_view path) {
  const auto cached = std::ranges::find(CachedResources, path, &CachedResource::Path);
  if (cached != CachedResources.end()) return *cached;
  const Template* found = Template::Find(path);
  // The empty template gets the path as its name, for the error that copying it gives.
  return CachedResources.emplace_back(std::string(category), std::string(path),
                                      found ? *found : Template(std::string(path), nullptr));
}

void ResourceCache::DestroyCachedResources(std::string_view category) {
  CachedResources.remove_if([&](const CachedResource& entry) { return entry.Category == category; });
}

}  // namespace kib
