/*
 * Keeps the secrets and TLS certificates of the data folder, and makes them where needed. The
 * Credentials constructor first reads or creates the two secrets, then checks both certificate
 * files and has MakeCertificates replace the pair if either fails. Issue builds and signs one
 * certificate, ToPem turns it into text, and WritePrivateFile puts it on disk. OpenSSL reports
 * failure through return values, which Require turns into exceptions.
 */
#include "standin/server/credentials.hpp"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include "standin/accounts/secrets.hpp"

namespace kib::standin {
namespace {

namespace fs = std::filesystem;

constexpr int kPassPhraseLength = 27;
constexpr int kAdminPassLength = 16;
constexpr int kValidDays = 3650;

// The free function is part of the type, so the object is released even when Require throws
// halfway.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Bio = Owned<BIO, BIO_free>;
using Certificate = Owned<X509, X509_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

// Either member is null if OpenSSL could not make it, so Issue checks both before use.
struct Identity {
  Key key{EVP_EC_gen("P-256")};
  Certificate certificate{X509_new()};
};

struct Extension {
  int id;
  const char* value;
};

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Could not make the certificates");
}

/// Without an issuer the certificate signs itself.
Identity Issue(const char* name, const Identity* issuer, std::initializer_list<Extension> extensions) {
  Identity made;
  Require(made.key && made.certificate);
  const Identity& signer = issuer ? *issuer : made;
  X509* certificate = made.certificate.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Serial numbers must differ within one issuer: the authority gives itself 1 and the server 2.
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer ? 2 : 1);
  // Valid from a day ago, so that a clock running slightly behind still accepts it.
  X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr);
  X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr);
  X509_set_pubkey(certificate, made.key.get());
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
  // Must come after the subject is filled in, because a certificate that signs itself copies its
  // own subject here.
  X509_set_issuer_name(certificate, X509_get_subject_name(signer.certificate.get()));

  X509V3_CTX context{};
  // The values "hash" and "keyid" are worked out from the certificates in this context, so the
  // public key has to be set by now, and the authority needs its key identifier before it issues
  // anything.
  X509V3_set_ctx(&context, signer.certificate.get(), certificate, nullptr, nullptr, 0);
  for (const auto& [id, value] : extensions) {
    // X509_add_ext stores a copy, so this one is freed at the end of each step.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
  }
  // Signing comes last because the signature covers everything set above. The result is the
  // signature's size, or 0 on failure.
  Require(X509_sign(certificate, signer.key.get(), EVP_sha256()) > 0);
  return made;
}

std::string ToPem(X509* certificate, EVP_PKEY* key = nullptr) {
  const Bio memory(BIO_new(BIO_s_mem()));
  Require(memory && PEM_write_bio_X509(memory.get(), certificate) == 1);
  if (key) Require(PEM_write_bio_PrivateKey(memory.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1);
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  // The text still belongs to the BIO, so it is copied into the string before the BIO is freed.
  return {text, static_cast<std::size_t>(size)};
}

// A file that is missing or cannot be parsed counts as run out. Only the first certificate in the
// file is looked at.
bool IsCurrent(const fs::path& file) {
  const Bio source(BIO_new_file(file.c_str(), "r"));
  if (!source) return false;
  const Certificate certificate(PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr));
  return certificate && X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

/// The authority's key is not kept, so that it can never vouch for anything else.
void MakeCertificates(const fs::path& authorityFile, const fs::path& serverFile) {
  const Identity authority = Issue("KIB! stand-in authority", nullptr,
                                   {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                                    {NID_key_usage, "critical,keyCertSign"},
                                    {NID_subject_key_identifier, "hash"}});
  const Identity server = Issue("localhost", &authority,
                                {{NID_basic_constraints, "CA:FALSE"},
                                 {NID_ext_key_usage, "serverAuth"},
                                 {NID_authority_key_identifier, "keyid"},
                                 {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"}});
  // Removed first, so that a stop between the two writes cannot leave an old server certificate
  // beside a new authority. The missing file makes the next start issue both again.
  fs::remove(serverFile);
  WritePrivateFile(authorityFile, ToPem(authority.certificate.get()));
  WritePrivateFile(serverFile, ToPem(server.certificate.get(), server.key.get()));
}

std::string ReadOrMakeSecret(const fs::path& file, int length) {
  std::string secret;
  // A missing file leaves the string empty, just like an empty first line, and both lead to a new
  // secret.
  std::getline(std::ifstream(file), secret);
  if (secret.empty()) {
    secret = MakeSecret(length);
    WritePrivateFile(file, secret + '\n');
  }
  return secret;
}

}  // namespace

Credentials::Credentials(const fs::path& dataDir)
    : authorityFile(dataDir / "authority.pem"),
      serverFile(dataDir / "server.pem"),
      passPhrase(ReadOrMakeSecret(dataDir / "pass-phrase", kPassPhraseLength)),
      adminPass(ReadOrMakeSecret(dataDir / "admin-pass", kAdminPassLength)) {
  // One bad file renews both, since without the authority's key no new server certificate can be
  // signed for the old authority.
  if (!IsCurrent(authorityFile) || !IsCurrent(serverFile)) MakeCertificates(authorityFile, serverFile);
}

void WritePrivateFile(const fs::path& path, std::string_view content) {
  // The draft lies beside its target because a rename replaces a file in one step only within the
  // same file system.
  const fs::path draft = path.string() + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  const bool written = file >= 0 && write(file, content.data(), content.size()) == std::ssize(content);
  // Saved before close, which may overwrite errno.
  const int error = errno;
  if (file >= 0) close(file);
  if (!written) throw std::system_error(error, std::generic_category(), "Could not write " + path.string());
  fs::rename(draft, path);
}

}  // namespace kib::standin
