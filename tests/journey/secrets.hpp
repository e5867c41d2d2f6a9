#pragma once

namespace kib {

class RunningClient;
class RunningHosts;

/// Fails the test when the logs of either, or anything that the client was seen to show, hold its player key, the
/// administrator pass, the pass phrase or an answer to a handshake, whether plainly or in base64.
void ExpectNoSecretsLeaked(const RunningHosts& hosts, const RunningClient& client);

}  // namespace kib
