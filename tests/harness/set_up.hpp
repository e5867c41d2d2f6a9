#pragma once

#include "tests/harness/harness.hpp"

namespace kib {

/// What a window needs to be shown alone: "Canvas" over the backdrop, the English texts, the catalogue, the sound
/// system and the avatars. No scene is loaded.
void StartServices(Harness& game);
/// Takes the built-in table with every letter written twice, so that a text that the game writes as it stands shows
/// apart from one that it looks up.
void SpeakAnotherLanguage();

/// The same with a live `Connection` that is open on the fake socket and logged in as Ann (id 1001, "ann-1001").
/// Nothing counts as sent yet.
void SignIn(Harness& game);

/// The real start, up to the welcome window or, on a device without a profile, the profile maker.
void StartClient(Harness& game);
/// The real start on a new device, up to the login of a new Ann. It needs `LocalHosts`.
void RegisterAnn(Harness& game);
/// From there through Ann's own lobby to the dealt first round of her match against one bot of the stand-in.
void PlayAgainstABot(Harness& game);
/// Stores Ann's name, avatar and key, as an earlier login would have.
void StoreProfile();
/// Plays the host's side of the handshake, once the client has opened the socket.
void AnswerHandshake(Harness& game);
/// Ann's "Login" reply: no running game, no event, no restart.
RJMMessage LoginReply();

/// The real start with a stored key, the handshake and `reply`, ending in the logged-in menu. Nothing counts as sent.
void StartAtMenu(Harness& game, const RJMMessage& reply = LoginReply());

}  // namespace kib
