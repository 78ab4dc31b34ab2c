// Publishing with an upload through the window, to a real OpenSSH server
// started by the test: the site arrives whole, a target that came with the
// document and a host seen for the first time are each asked about once,
// "Publish again" then sends nothing, and a changed host key is refused
// without a question that could let it through. Also the upload group's
// fields: a pasted address, what the document keeps, and every language.

#include "ui/UploadDlg.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <deque>
#include <filesystem>

#include "model/EventList.h"
#include "net/KnownHosts.h"
#include "project/UploadTrust.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/ui/AppFont.h"
#include "tests/ui/CaptionCheck.h"
#include "tests/ui/DarkPalette.h"
#include "tests/ui/KeyboardCheck.h"
#include "tests/ui/UploadAnswers.h"
#include "tests/ui/WhenModal.h"
#include "ui/Contrast.h"
#include "ui/PublishDlg.h"
#include "ui/QtDialogs.h"
#include "ui/Translations.h"

namespace {
namespace fs = std::filesystem;

class UploadDlgTest : public ::testing::Test {
 protected:
  UploadDlgTest() : PlatformScope(Fake) {
    Fake.FConfigFolder = Temp / "config";
    fs::create_directories(Temp / "home/.ssh");
    chmod((Temp / "home/.ssh").c_str(), 0700);
    for (const char* Key : {"id_ed25519", "id_ed25519.pub"})
      fs::copy_file(Server.ClientSshFolder() + "/" + Key, Temp / "home/.ssh/" + Key);
    Doc.Style().ResetToDefaults();
    Doc.FindEvent(true, EncodeDate(2026, 3, 14))->Text = "Spring fair";
    Doc.SiteFolder = Temp / "site";
    Doc.SiteFrom = Doc.SiteTo = "2026-03";
  }
  // The server's key fingerprint as OpenSSH prints it.
  std::string ServerFingerprint() {
    std::string Output;
    RunProgram({"ssh-keygen", "-l", "-f", Server.HostKeyFile() + ".pub"}, &Output);
    return Output.substr(Output.find(' ') + 1, Output.find(' ', Output.find(' ') + 1) - Output.find(' ') - 1);
  }
  TKeyBlob ServerKey() {
    std::string Line = ReadFileBytes(Server.HostKeyFile() + ".pub"), Blob;
    Line = Line.substr(Line.find(' ') + 1);
    Base64Decode(Line.substr(0, Line.find(' ')), Blob);
    return Blob;
  }
  std::string KnownHosts() const { return Temp / "home/.ssh/known_hosts"; }

  TSshServer Server;
  TTempFolder Temp;
  TFakePlatform Fake;
  TScopedPlatform PlatformScope;
  TScopedEnv Home{"HOME", (Temp / "home").c_str()};
  TScopedEnv NoAgent{"SSH_AUTH_SOCK", nullptr};
  TScopedEnv NoKeyring{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus"};
  TEventList Doc;
};

TEST_F(UploadDlgTest, PublishUploadsOnceAskedAndPublishAgainSendsNothing) {
  // A document from someone else that names where its site goes.
  Doc.UploadAddress = Server.Address("club");
  const std::string Shown = ParseUploadAddress(Doc.UploadAddress).Display();
  TMessageAnswers First({
      [](QMessageBox& Box) { Box.button(QMessageBox::Yes)->click(); },
      [](QMessageBox& Box) { Click(Box, "&Trust this server"); },
      [](QMessageBox& Box) { Box.button(QMessageBox::Close)->click(); },
  });
  {
    TfrmPublish Dialog(nullptr, Doc, Temp / "club.qby");
    ASSERT_TRUE(Dialog.grpUpload->isChecked());
    EXPECT_EQ(Dialog.edtServer->text().toStdString(), "127.0.0.1:" + std::to_string(Server.Port()));
    Dialog.btnPublish->click();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted) << First.Texts.join("\n").toStdString();
  }
  ASSERT_EQ(First.Texts.size(), 3) << First.Texts.join("\n").toStdString();
  EXPECT_EQ(First.Texts[0].toStdString(), "This document uploads to " + Shown + ". Upload there?");
  EXPECT_TRUE(First.Texts[1].contains(QString::fromStdString("\n\n" + ServerFingerprint() + "\n\n")))
      << First.Texts[1].toStdString();
  std::map<std::string, std::string> Site = ReadFolder(Temp / "site");
  const size_t Pages = Site.size() - Site.count(".quillbay-manifest");
  EXPECT_TRUE(
      First.Texts[2].endsWith("\nUploaded " + QString::number(Pages) + " files, 0 unchanged, 0 removed"))
      << First.Texts[2].toStdString();
  EXPECT_EQ(ReadFolder(Server.Root() + "/club"), Site) << "the remote folder holds the site";
  EXPECT_EQ(TKnownHosts::Load(KnownHosts()).Check("127.0.0.1", Server.Port(), ServerKey()),
            THostKeyVerdict::Known);
  EXPECT_TRUE(UploadTargetTrusted(Doc.UploadAddress)) << "kept in the settings";

  // Ctrl+Shift+P's step: no question this time, and nothing to send.
  TMessageAnswers Again({[](QMessageBox& Box) { Box.button(QMessageBox::Close)->click(); }});
  RepublishSite(nullptr, Doc, Temp / "club.qby");
  ASSERT_EQ(Again.Texts.size(), 1);
  EXPECT_TRUE(Again.Texts[0].startsWith("Site published: 0 pages written")) << Again.Texts[0].toStdString();
  EXPECT_TRUE(
      Again.Texts[0].endsWith("\nUploaded 0 files, " + QString::number(Pages) + " unchanged, 0 removed"))
      << Again.Texts[0].toStdString();
  EXPECT_EQ(ReadFolder(Server.Root() + "/club"), Site);
}

TEST_F(UploadDlgTest, TestConnectionLogsInAndListsTheFolder) {
  fs::create_directories(Server.Root() + "/club/old");
  WriteFileBytes(Server.Root() + "/club/notes.txt", "mine");
  Doc.UploadAddress = Server.Address("club");
  TfrmPublish Dialog(nullptr, Doc, Temp / "club.qby");
  TMessageAnswers Answers({
      [](QMessageBox& Box) { Click(Box, "&Trust this server"); },
      [](QMessageBox& Box) { Box.button(QMessageBox::Ok)->click(); },
  });
  Dialog.btnTestConnection->click();
  ASSERT_EQ(Answers.Texts.size(), 2) << Answers.Texts.join("\n").toStdString();
  EXPECT_EQ(Answers.Texts[1].toStdString(), "Connected to " +
                                                ParseUploadAddress(Doc.UploadAddress).Display() +
                                                ": the login works and the folder holds 2 entries.");
  EXPECT_FALSE(UploadTargetTrusted(Doc.UploadAddress)) << "a test uploads nothing, so it asks nothing";
}

TEST_F(UploadDlgTest, AChangedHostKeyIsRefusedWithoutAQuestion) {
  Doc.UploadAddress = Server.Address("club");
  TrustUploadTarget(UploadAddressText(ParseUploadAddress(Doc.UploadAddress)));
  // known_hosts holds another key for the server, and a line of another host.
  TTempFolder Keys;
  RunProgram({"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", Keys / "other"});
  const std::string Other = ReadFileBytes(Keys / "other.pub");
  const std::string Elsewhere = "example.org " + Other.substr(0, Other.rfind(' ')) + "\n";
  WriteFileBytes(KnownHosts(), Elsewhere + "[127.0.0.1]:" + std::to_string(Server.Port()) + " " + Other);
  QStringList Shown;
  WhenModal<QMessageBox>([&Shown](QMessageBox& Box) {
    Shown << Box.text();
    Box.reject();
  });
  try {
    RepublishSite(nullptr, Doc, Temp / "club.qby");
    ADD_FAILURE() << "the upload went through";
  } catch (const EUploadError& Error) {
    EXPECT_EQ(Error.Kind(), TUploadFailure::HostKey);
    EXPECT_TRUE(std::string(Error.what()).starts_with("WARNING: the key of host [127.0.0.1]:"))
        << Error.what();
  }
  QApplication::processEvents();
  EXPECT_TRUE(Shown.isEmpty()) << Shown.join("\n").toStdString();
  EXPECT_FALSE(fs::exists(Server.Root() + "/club/index.html"));

  // Forget host key drops that line only (its message is the first box of
  // this test).
  TfrmPublish Dialog(nullptr, Doc, Temp / "club.qby");
  Dialog.btnForgetHostKey->click();
  ASSERT_EQ(Shown.size(), 1);
  EXPECT_TRUE(Shown[0].startsWith("The key of [127.0.0.1]:")) << Shown[0].toStdString();
  EXPECT_EQ(ReadFileBytes(KnownHosts()), Elsewhere);
}

// Without a keyring the password is asked for, and the dialog says why it
// cannot be kept; plain FTP goes only with the user's tick.
TEST(UploadWithoutKeyringTest, ThePasswordIsAskedAndTheKeyringProblemSaid) {
  TFakePlatform Fake;
  TScopedPlatform PlatformScope(Fake);
  TTempFolder Temp;
  Fake.FConfigFolder = Temp / "config";
  TScopedEnv NoKeyring("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  TFtpServer Server(TFtpServer::TTls::None);
  Server.MakeFolder("plain");
  TEventList Doc;
  Doc.Style().ResetToDefaults();
  Doc.FindEvent(true, EncodeDate(2026, 3, 14))->Text = "Spring fair";
  TfrmPublish Dialog(nullptr, Doc, Temp / "club.qby");
  FillPlainFtpUpload(Dialog, Temp / "site", Server.Port(), "plain");
  QString KeyringProblem;
  bool KeepEnabled = true;
  WhenModal<TfrmUploadPassword>([&](TfrmUploadPassword& Asked) {
    if (auto* Label = Asked.findChild<QLabel*>("lblKeyring")) KeyringProblem = Label->text();
    KeepEnabled = Asked.chkKeepPassword->isEnabled();
    Asked.edtPassword->setText(TFtpServer::kPassword);
    Asked.accept();
  });
  TMessageAnswers Answers({[](QMessageBox& Box) { Box.button(QMessageBox::Close)->click(); }});
  Dialog.btnPublish->click();
  EXPECT_TRUE(KeyringProblem.startsWith("The keyring cannot be used")) << KeyringProblem.toStdString();
  EXPECT_FALSE(KeepEnabled);
  ASSERT_EQ(Answers.Texts.size(), 1);
  EXPECT_TRUE(Answers.Texts[0].contains("\nUploaded ")) << Answers.Texts[0].toStdString();
  EXPECT_EQ(ReadFolder(Server.Root() + "/plain"), ReadFolder(Temp / "site"));
  EXPECT_EQ(Doc.UploadAddress, "ftp://webmaster@127.0.0.1:" + std::to_string(Server.Port()) + "/plain/");
  EXPECT_TRUE(Doc.UploadPlainFtp);
  EXPECT_TRUE(UploadTargetTrusted(Doc.UploadAddress)) << "typed by the user: not asked";
}

// In a German window the upload's failures read in German, with the
// server's name, the user and the file as they are: a refused login (said
// when the password is asked again) and a file in the way on the server.
TEST(UploadInGermanTest, ARefusedLoginAndAFileInTheWayAreSaidInGerman) {
  TFakePlatform Fake;
  TScopedPlatform PlatformScope(Fake);
  TTempFolder Temp;
  Fake.FConfigFolder = Temp / "config";
  TScopedEnv NoKeyring("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  TQtDialogs QtDialogs;  // the error's message box as the user sees it
  TScopedUserDialogs RealDialogs(QtDialogs);
  TFtpServer Server(TFtpServer::TTls::None);
  WriteFileBytes(Server.MakeFolder("plain") + "/index.html", "someone else's page");
  ASSERT_TRUE(InstallTranslations(QLocale("de_DE"), {QUILLBAY_QM_DIR}));
  struct TEnglishAgain {
    ~TEnglishAgain() { RemoveTranslations(); }
  } EnglishAgain;
  TEventList Doc;
  Doc.Style().ResetToDefaults();
  Doc.FindEvent(true, EncodeDate(2026, 3, 14))->Text = "Frühlingsfest";
  TfrmPublish Dialog(nullptr, Doc, Temp / "club.qby");
  FillPlainFtpUpload(Dialog, Temp / "site", Server.Port(), "plain");
  Dialog.edtPassword->setText("not-the-password");
  QString Problem;
  WhenModal<TfrmUploadPassword>([&](TfrmUploadPassword& Asked) {
    if (auto* Label = Asked.findChild<QLabel*>("lblProblem")) Problem = Label->text();
    Asked.edtPassword->setText(TFtpServer::kPassword);
    Asked.accept();
  });
  TMessageAnswers Answers({[](QMessageBox& Box) { Box.accept(); }});
  Dialog.btnPublish->click();
  EXPECT_TRUE(Problem.startsWith("Der Server 127.0.0.1 hat die Anmeldung von webmaster abgelehnt: "))
      << Problem.toStdString();
  ASSERT_EQ(Answers.Texts.size(), 1) << Answers.Texts.join("\n").toStdString();
  EXPECT_EQ(Answers.Texts[0].toStdString(),
            "Die Datei index.html auf dem Server wurde nicht von Quillbay geschrieben und ist im Weg; "
            "verschieben oder entfernen Sie sie, dann laden Sie erneut hoch.");
  EXPECT_EQ(ReadFileBytes(Server.Root() + "/plain/index.html"), "someone else's page");
}

// The upload group's fields without a server: what a pasted address fills,
// what the document keeps, and the group in every language.
class UploadFieldsTest : public ::testing::Test {
 protected:
  UploadFieldsTest() : PlatformScope(Fake) { Doc.Style().ResetToDefaults(); }
  TFakePlatform Fake;
  TScopedPlatform PlatformScope;
  TTempFolder Temp;
  TEventList Doc;
};

TEST_F(UploadFieldsTest, APastedAddressFillsTheFieldsAndTheDocumentKeepsNoSecret) {
  TfrmPublish Dialog(nullptr, Doc, Temp / "club.qby");
  EXPECT_FALSE(Dialog.grpUpload->isChecked()) << "a document without a target";
  Dialog.grpUpload->setChecked(true);
  QApplication::clipboard()->setText("sftp://ann%40choir@example.org:2222/~/public_html/");
  Dialog.edtServer->paste();
  EXPECT_EQ(Dialog.cbxProtocol->currentIndex(), 0);
  EXPECT_EQ(Dialog.edtServer->text(), "example.org:2222");
  EXPECT_EQ(Dialog.edtUser->text(), "ann@choir");
  EXPECT_EQ(Dialog.edtRemoteFolder->text(), "~/public_html/");
  Dialog.edtPassword->setText("Sesame-42");
  Dialog.chkKeepPassword->setChecked(true);
  Dialog.StoreToDocument();
  EXPECT_EQ(Doc.UploadAddress, "sftp://ann%40choir@example.org:2222/~/public_html/");
  EXPECT_FALSE(Doc.UploadPlainFtp);
  Doc.SaveToFile(Temp / "club.qby");
  EXPECT_EQ(ReadFileBytes(Temp / "club.qby").find("Sesame"), std::string::npos);

  // An address with a password fills nothing.
  QApplication::clipboard()->setText("ftp://bob:secret@ftp.example.net/");
  Dialog.edtServer->clear();
  Dialog.edtServer->paste();
  EXPECT_EQ(Dialog.cbxProtocol->currentIndex(), 0);
  EXPECT_EQ(Dialog.edtUser->text(), "ann@choir");
  EXPECT_THROW(Dialog.UploadRequest(), EQuillbayError);

  // Plain FTP only when the user allows it, and then with its warning.
  Dialog.show();
  Dialog.edtServer->setText("ftp.example.net");
  Dialog.cbxProtocol->setCurrentIndex(2);
  EXPECT_TRUE(Dialog.chkPlainFtp->isVisible());
  EXPECT_TRUE(Dialog.lblPlainFtpWarning->isVisible());
  EXPECT_THROW(Dialog.UploadRequest(), EQuillbayError);
  Dialog.chkPlainFtp->setChecked(true);
  Dialog.StoreToDocument();
  EXPECT_EQ(Doc.UploadAddress, "ftp://ann%40choir@ftp.example.net:21/~/public_html/");
  EXPECT_TRUE(Doc.UploadPlainFtp);
  Dialog.cbxProtocol->setCurrentIndex(1);
  EXPECT_FALSE(Dialog.chkPlainFtp->isVisible());
  Dialog.grpUpload->setChecked(false);
  Dialog.StoreToDocument();
  EXPECT_EQ(Doc.UploadAddress, "");
  EXPECT_FALSE(Doc.UploadPlainFtp);
}

TEST_F(UploadFieldsTest, ADocumentAddressWithAPasswordShowsNothingAndIsRefused) {
  Doc.UploadAddress = "sftp://ann:Sesame-42@example.org/var/www/";
  TfrmPublish Dialog(nullptr, Doc, Temp / "club.qby");
  for (const QLineEdit* Edit : Dialog.findChildren<QLineEdit*>())
    EXPECT_FALSE(Edit->text().contains("Sesame")) << Edit->objectName().toStdString();
  try {
    Dialog.UploadRequest();
    ADD_FAILURE() << "accepted";
  } catch (const EQuillbayError& Error) {
    EXPECT_NE(std::string(Error.what()).find("holds a password"), std::string::npos) << Error.what();
    EXPECT_EQ(std::string(Error.what()).find("Sesame"), std::string::npos) << Error.what();
  }
}

TEST_F(UploadFieldsTest, TheUploadFieldsHaveDistinctKeysAndWholeCaptionsInEveryLanguage) {
  // A large font on a dark desktop (and, in English, Tab through every
  // control); the dialog as large as it asks to be
  // (the test's screen is smaller than a large font's users have).
  const TScopedAppFontSize Large(14);
  QApplication::setPalette(DarkPalette());
  for (const QLocale& Locale : {QLocale::c(), QLocale("de_DE"), QLocale("es_ES"), QLocale("fr_FR"),
                                QLocale("it_IT"), QLocale("nl_NL")}) {
    InstallTranslations(Locale, {QUILLBAY_QM_DIR});
    const std::string Language = Locale.name().toStdString();
    TfrmPublish Dialog(nullptr, Doc, Temp / "club.qby");
    Dialog.grpUpload->setChecked(true);
    Dialog.cbxProtocol->setCurrentIndex(2);  // every field on show
    // Cancel's key is Qt's own, the same in every dialog.
    Dialog.btnCancel->hide();
    Dialog.show();
    Dialog.resize(Dialog.sizeHint());
    QTest::qWait(10);
    EXPECT_EQ(AccessKeyFaults(Dialog).join("; ").toStdString(), "") << Language;
    EXPECT_EQ(CutCaptions(Dialog).join(", ").toStdString(), "") << Language;
    if (Locale == QLocale::c()) EXPECT_EQ(ControlsTabMisses(Dialog).join("; ").toStdString(), "");
    const QPalette Warning = Dialog.lblPlainFtpWarning->palette();
    EXPECT_GE(ContrastRatio(Warning.color(QPalette::WindowText), Warning.color(QPalette::Window)),
              ReadableContrast)
        << Language;
    TfrmUploadPassword Password(nullptr, "sftp://ann@example.org:22/", QString(), QString());
    Password.findChild<QDialogButtonBox*>()->hide();  // Qt's own OK and Cancel
    Password.show();
    QTest::qWait(10);
    EXPECT_EQ(AccessKeyFaults(Password).join("; ").toStdString(), "") << Language;
    EXPECT_EQ(CutCaptions(Password).join(", ").toStdString(), "") << Language;
  }
  RemoveTranslations();
  QApplication::setPalette(QPalette());
}

}  // namespace
