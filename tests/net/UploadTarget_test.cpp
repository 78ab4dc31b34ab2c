// Upload addresses and the password file of scheduled uploads.
#include "net/UploadTarget.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "tests/support/TestFiles.h"

namespace {

TEST(UploadTargetTest, AddressesAreTakenApart) {
  struct TCase {
    const char* Address;
    TUploadProtocol Protocol;
    bool PlainFtpAsked;
    const char* User;
    const char* Host;
    int Port;
    const char* Folder;
  };
  using P = TUploadProtocol;
  const TCase Cases[] = {
      {"sftp://anna@example.org/var/www/", P::Sftp, false, "anna", "example.org", 22, "/var/www/"},
      {"SFTP://anna@example.org:2222/~/site", P::Sftp, false, "anna", "example.org", 2222, "/~/site/"},
      {"sftp://anna%40choir@[::1]/a%20b/", P::Sftp, false, "anna@choir", "::1", 22, "/a b/"},
      {"ftps://anna@ftp.example.org/htdocs/", P::FtpExplicitTls, false, "anna", "ftp.example.org", 21,
       "/htdocs/"},
      {"ftps://anna@ftp.example.org:990/", P::FtpImplicitTls, false, "anna", "ftp.example.org", 990, "/"},
      {"ftp://anna@ftp.example.org", P::FtpExplicitTls, true, "anna", "ftp.example.org", 21, "/"},
  };
  for (const TCase& Case : Cases) {
    TUploadTarget Target = ParseUploadAddress(Case.Address);
    EXPECT_EQ(Target.Protocol, Case.Protocol) << Case.Address;
    EXPECT_EQ(Target.PlainFtpAsked, Case.PlainFtpAsked) << Case.Address;
    EXPECT_EQ(Target.User, Case.User) << Case.Address;
    EXPECT_EQ(Target.Host, Case.Host) << Case.Address;
    EXPECT_EQ(Target.Port, Case.Port) << Case.Address;
    EXPECT_EQ(Target.Folder, Case.Folder) << Case.Address;
  }
}

// The parts as the window's fields hold them make the address the tool
// takes, and that address reads back as the same target (RFC 3986's
// percent-encoding for what a user name or folder may hold).
TEST(UploadTargetTest, FieldsMakeAnAddressThatReadsBackTheSame) {
  struct TCase {
    TUploadScheme Scheme;
    const char* Server;
    const char* User;
    const char* Folder;
    const char* Address;
  };
  using S = TUploadScheme;
  const TCase Cases[] = {
      {S::Sftp, "example.org", "anna", "/var/www/club", "sftp://anna@example.org:22/var/www/club/"},
      {S::Sftp, " example.org:2222 ", " anna ", "public_html", "sftp://anna@example.org:2222/~/public_html/"},
      {S::Sftp, "example.org", "anna", "~/site/", "sftp://anna@example.org:22/~/site/"},
      {S::Sftp, "example.org", "anna", "", "sftp://anna@example.org:22/~/"},
      {S::Sftp, "[::1]:2022", "anna@choir", "/a b/100%", "sftp://anna%40choir@[::1]:2022/a%20b/100%25/"},
      {S::Ftps, "ftp.example.org", "club", "htdocs", "ftps://club@ftp.example.org:21/htdocs/"},
      {S::Ftps, "ftp.example.org:990", "club", "", "ftps://club@ftp.example.org:990/"},
      {S::Ftp, "ftp.example.org", "club", "/", "ftp://club@ftp.example.org:21/"},
  };
  for (const TCase& Case : Cases) {
    const TUploadTarget Target = UploadTargetOf(Case.Scheme, Case.Server, Case.User, Case.Folder);
    EXPECT_EQ(UploadAddressText(Target), Case.Address);
    const TUploadTarget Back = ParseUploadAddress(Case.Address);
    EXPECT_EQ(Back.Display(), Target.Display()) << Case.Address;
    EXPECT_EQ(Back.Protocol, Target.Protocol) << Case.Address;
  }
  EXPECT_EQ(UploadTargetOf(S::Ftps, "ftp.example.org:990", "club", "").Protocol,
            TUploadProtocol::FtpImplicitTls);
  EXPECT_TRUE(UploadTargetOf(S::Ftp, "ftp.example.org", "club", "").PlainFtpAsked);
  for (const char* Server : {"", "ann:secret@example.org", "example.org:99999", "example.org/x"})
    EXPECT_THROW(UploadTargetOf(S::Sftp, Server, "anna", "/"), EQuillbayError) << Server;
  EXPECT_THROW(UploadTargetOf(S::Sftp, "example.org", "", "/"), EQuillbayError);
  EXPECT_THROW(UploadTargetOf(S::Sftp, "example.org", "anna", "/www/../etc"), EQuillbayError);
}

TEST(UploadTargetTest, AddressesThatCannotBeTrustedAreRefused) {
  const char* Refused[] = {
      "sftp://anna:Secret-Word@example.org/www/",
      "ftp://anna:Secret-Word@example.org/",
      "https://anna@example.org/",
      "example.org/www/",
      "sftp://example.org/www/",
      "sftp://anna@/www/",
      "sftp://anna@example.org:99999/",
      "sftp://anna@example.org:22x/",
      "sftp://anna@example.org/www/../etc/",
      "sftp://anna@example.org/www/%22;rm%20x/",
      "sftp://anna@example.org/a%0Ab/",
      "sftp://anna@example.org/www/?x=1",
      "sftp://anna@exa$mple.org/",
  };
  for (const char* Address : Refused) {
    try {
      ParseUploadAddress(Address);
      ADD_FAILURE() << Address << " was taken";
    } catch (const EQuillbayError& Error) {
      EXPECT_EQ(std::string(Error.what()).find("Secret-Word"), std::string::npos) << Error.what();
    }
  }
}

TEST(UploadTargetTest, APasswordFileMustBeAPrivateFileOfTheUsersOwn) {
  TTempFolder Folder;
  struct TCase {
    const char* Name;
    const char* Content;
    mode_t Mode;
    const char* Password;  // nullptr: refused
  };
  const TCase Cases[] = {
      {"private", "Sesame\n", 0600, "Sesame"},
      {"read-only, Windows line end, second line", "Sesame\r\nnot this\n", 0400, "Sesame"},
      {"no line end", "Sesame", 0600, "Sesame"},
      {"group may read", "Sesame\n", 0640, nullptr},
      {"others may read", "Sesame\n", 0604, nullptr},
      {"group may write", "Sesame\n", 0620, nullptr},
  };
  for (const TCase& Case : Cases) {
    std::string File = Folder / Case.Name;
    WriteFileBytes(File, Case.Content);
    chmod(File.c_str(), Case.Mode);
    if (Case.Password) {
      EXPECT_EQ(ReadPasswordFile(File), Case.Password) << Case.Name;
      continue;
    }
    EXPECT_THROW(ReadPasswordFile(File), EQuillbayError) << Case.Name;
  }
  std::string Link = Folder / "link";
  ASSERT_EQ(symlink((Folder / "private").c_str(), Link.c_str()), 0);
  EXPECT_THROW(ReadPasswordFile(Link), EQuillbayError) << "a symbolic link is not followed";
  EXPECT_THROW(ReadPasswordFile(Folder.Path()), EQuillbayError) << "a folder";
  if (geteuid() == 0) {
    ASSERT_EQ(chown((Folder / "private").c_str(), 65534, 65534), 0);
    EXPECT_THROW(ReadPasswordFile(Folder / "private"), EQuillbayError) << "another user's file";
  }
}

}  // namespace
