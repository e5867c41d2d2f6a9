/*
 * Stores the start-up settings and transport, and checks administrator passwords.
 */
#include "standin/host/world.hpp"

#include "standin/accounts/secrets.hpp"

namespace kib::standin {

World::World(Settings settings, Transport transport) : settings(std::move(settings)), transport(std::move(transport)) {}

bool World::IsAdminPass(std::string_view pass) const {
  // Tested first, so that an unset password admits nobody.
  return !settings.adminPass.empty() && SameSecret(pass, settings.adminPass);
}

}  // namespace kib::standin
