/*
 * Times the reading of one large "NextTurn" message against OpenSSL's bare base64 decoding of the
 * same text, and prints the ratio of the medians.
 */
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/base64.hpp"
#include "base/text.hpp"
#include "bench/bench_client.hpp"
#include "bench/figures.hpp"
#include "bench/measures.hpp"

namespace kib::bench {

void MeasureDecoding(Effort effort) {
  const std::string payload = TestTable(FullTable()).NextTurn(1).Serialize();
  // The decoded payload is lines of text that OpenSSL decodes in turn, and the payload itself
  // joins them, so that its side covers the outer and the inner base64.
  std::vector<std::string> bothLayers = SplitNonEmpty(FromBase64(payload), '\n');
  bothLayers.push_back(payload);
  // Base64 shrinks by a quarter when decoded, so room for the longest text's encoded length holds
  // each result.
  std::vector<unsigned char> room(payload.size());

  Samples ours;
  Samples theirs;
  for (int run = 0; run < (effort == Effort::Full ? 5000 : 2); ++run) {
    ours.Time([&] {
      // Throwing on a wrong command makes sure that the time belongs to a message that was really
      // read.
      if (RJMMessage(payload).Command() != "NextTurn") throw std::runtime_error("The message was misread");
    });
    theirs.Time([&] {
      for (const std::string& text : bothLayers) {
        EVP_DecodeBlock(room.data(), reinterpret_cast<const unsigned char*>(text.data()), std::ssize(text));
      }
    });
  }
  const double ratio = ours.Median() / theirs.Median();
  PrintRow(fmt::format("Decoding an eight-seat \"NextTurn\" ({} kB), against OpenSSL's base64", payload.size() / 1000),
           "2 ×", fmt::format("{:.2f} × ({:.0f} and {:.0f} µs)", ratio, ours.Median() * 1e3, theirs.Median() * 1e3),
           ratio <= 2);
}

}  // namespace kib::bench
