/*
 * Takes a fresh socket through the handshake to a login or a registration. The host's challenge is
 * answered in encrypted form, its verdict arrives in `OnAuthorizeProcess`, and `AfterAuthorize`
 * then sends "Login" or "Register", depending on `registerDatas`. `Authorized` and `Refused`,
 * which are set here, are also what the connection attempts wait for.
 */
#include "base/random.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/input.hpp"
#include "model/handshake.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "net/link_events.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr bool kIsPhone = true;

PendingProfile MakeTestProfile() {
  constexpr int kFirstNumber = 1'000'000;
  constexpr int kEndOfNumbers = 9'000'000;
  constexpr int kAvatars = 45;
  Random& random = Random::Shared();
  return {.name = "Gedra_" + std::to_string(random.Int(kFirstNumber, kEndOfNumbers)),
          .avatar = random.Int(0, kAvatars)};
}

}  // namespace

void Connection::OnAuthorizeRequest(RJMMessage& message) {
  Authorized = false;
  AuthorizeProcess(message.GetAnotherString());
}

void Connection::AuthorizeProcess(const std::string& challenge) {
  Send("AuthorizeProcessAnswer", EncryptionHelper::Encrypt(challenge, Config().passPhrase));
}

void Connection::OnAuthorizeProcess(RJMMessage& message) {
  const bool accepted = message.GetAnotherBool();
  const std::string serverVersion = message.GetAnotherString();
  if (!accepted) {
    Refused = true;
    LinkEvents::NoticeGiven.Raise({.caption = Translator::Get("CANTAUTHORISE_CAPTION"),
                                   .text = Translator::Get("CANTAUTHORISE_MESSAGE"),
                                   .hasButton = false});
    return;
  }
  Authorized = true;
  Refused = false;
  LinkEvents::Authorized.Raise();
  // A differing version only brings up a notice; the login goes ahead all the same.
  if (serverVersion != KibVersion) {
    LinkEvents::NoticeGiven.Raise(
        {Translator::Get("TITLE_OLDVERSION"), Notice::Highlighted(Translator::Get("OLDVERSION_MESSAGE", KibVersion))});
  }
  AfterAuthorize();
}

void Connection::OnLoginReply(RJMMessage& message) {
  // The scenes show what a refused login means; here it only ends the attempts.
  if (message.GetAnotherInt() != 1) Refused = true;
}

// During attempts a plain login is sent and nothing else happens, because `FinishAttempts` sets
// `BeenConnected` and raises `OnOpen` once the login has succeeded. A pending registration takes
// the longer way even then.
void Connection::AfterAuthorize() {
  // The attempts raise their own events.
  if (Reconnecting && !OngoingRegister()) return RJMLogin();

  BeenConnected = true;
  if (Input::IsHeld(Key{'R'})) {
    registerDatas = MakeTestProfile();
    NeedRegister = true;
  }
  if (OngoingRegister()) {
    RJMRegister();
  } else {
    RJMLogin();
  }
  OnOpen.Raise();
}

// The fields are read by position, so their order must stay. The flag after the token tells
// whether a name and an avatar follow: with an edit the administrator pass is the fifth field,
// without one the third.
void Connection::RJMLogin() {
  const bool editsProfile = NeedChange && registerDatas && registerDatas->kind == PendingProfile::Kind::Edit;
  RJMMessage login = RJMMessage::Create("Login", {GetToken(), editsProfile});
  if (editsProfile) login.Append(registerDatas->name).Append(registerDatas->avatar);
  login.Append(Settings().GetString(SettingKey::kAdminPass, "0"));
  login.Append(PlatformName(Config().kind));
  login.Append(BuildVersion);
  login.Append(kIsPhone);
  login.Append(Extensions::ToBase64(Props::clientAbilities));
  SocketMessage(login);
}

// Needs a pending profile: `value()` throws when there is none, so `AfterAuthorize` checks
// `OngoingRegister` first.
void Connection::RJMRegister() {
  const PendingProfile& profile = registerDatas.value();
  Send("Register", profile.name, profile.avatar, BuildVersion, kIsPhone);
}

// A pending edit does not count, since it travels with the login instead.
bool Connection::OngoingRegister() { return registerDatas && registerDatas->kind == PendingProfile::Kind::Register; }

std::string Connection::GetToken() { return Settings().GetString(SettingKey::kPlayerKey); }

}  // namespace kib
