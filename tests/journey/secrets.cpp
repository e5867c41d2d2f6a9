/*
 * Looks through the logs and the texts the client showed, line by line, for secrets in any letter
 * case. Each long base64 word of a line is tried as an encrypted handshake answer, then decoded
 * and searched in the same way, so wrapping in several layers does not hide a secret. The last
 * step plants an answer inside base64 and expects it to be found, since a broken search would
 * otherwise pass.
 */
#include "tests/journey/secrets.hpp"

#include <gtest/gtest.h>

#include "base/base64.hpp"
#include "base/text.hpp"
#include "model/handshake.hpp"
#include "tests/journey/running_client.hpp"

namespace kib {
namespace {

constexpr char kBase64Signs[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr char kChallengeSigns[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kShortestSecret = 16;

std::vector<std::string> LongWordsOf(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    // At the end of the text the search gives npos, which becomes the size and ends the loop.
    // Where `start` is itself no base64 sign, `end` equals it and the empty word is dropped.
    end = std::min(text.find_first_not_of(kBase64Signs, start), text.size());
    if (end - start >= kShortestSecret) words.push_back(text.substr(start, end - start));
  }
  return words;
}

/// Challenges are random, so an answer is known by what the pass phrase makes of it.
bool IsHandshakeAnswer(const std::string& word, const std::string& passPhrase) {
  const std::string challenge = EncryptionHelper::Decrypt(word, passPhrase);
  return challenge.size() >= kShortestSecret && challenge.find_first_not_of(kChallengeSigns) == challenge.npos;
}

bool Leaks(const std::string& text, const std::vector<std::string>& secrets, const std::string& passPhrase) {
  const std::string capitals = ToUpper(text);
  return std::ranges::any_of(secrets, [&](const std::string& secret) { return Contains(capitals, ToUpper(secret)); }) ||
         std::ranges::any_of(LongWordsOf(text), [&](const std::string& word) {
           // The recursion ends because decoded text is shorter than its word.
           return IsHandshakeAnswer(word, passPhrase) || Leaks(TryFromBase64(word).value_or(""), secrets, passPhrase);
         });
}

}  // namespace

void ExpectNoSecretsLeaked(const RunningHosts& hosts, const RunningClient& client) {
  const std::string passPhrase = hosts.PassPhrase();
  const std::vector<std::string> secrets{client.PlayerKey(), hosts.AdminPass(), passPhrase};
  for (const std::string& line : Split(hosts.Log() + client.Log() + client.SeenTexts(), '\n')) {
    EXPECT_FALSE(Leaks(line, secrets, passPhrase)) << line;
  }

  const std::string answer = EncryptionHelper::Encrypt("A2B3C4D5E6F7G8H9JKLMNPQR", passPhrase);
  EXPECT_TRUE(Leaks("Sent " + ToBase64("Answer\n" + answer), secrets, passPhrase)) << "The search is blind";
}

}  // namespace kib
