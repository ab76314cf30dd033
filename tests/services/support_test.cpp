#include "services/support/support.h"

#include "platform/files/files.h"
#include "services/ftp/ftp_settings.h"
#include "support/judges.h"
#include "support/loopback.h"
#include "support/office.h"

namespace kovanta {
namespace {

using Support = OfficeTest;

TEST_F(Support, MailsTheLogsOfAllWorkstationsOnceThereIsAnAddress)
{
    makeFolder(context.paths.resolve("HELP"));
    for (const char* name : {"a.!!!", "b.!!!", "jine.txt"})
        writeFile(context.paths.in("HELP", name), name);
    prompts.answers = {Answer::Yes, Answer::Yes};
    mailProgramLogs(context);
    EXPECT_TRUE(prompts.takeSaid().contains("Není vyplněna mailová adresa"));
    EXPECT_FALSE(QFile::exists(context.paths.scratch("VYPISY.ZIP")));

    FtpSettings{.ftp_Mail = "podpora@example.cz"}.save(context.paths);
    mailProgramLogs(context);
    EXPECT_EQ(desktop.mails.size(), 1);
    EXPECT_EQ(pythonOutput("import sys, zipfile; print(*zipfile.ZipFile(sys.argv[1]).namelist(), end='')",
                           {context.paths.scratch("VYPISY.ZIP")}),
              "a.!!! b.!!!");
}

/// Makes a publisher's certificate and the least program that he can sign; prints the certificate's fingerprint.
constexpr char signingScript[] = R"(
import hashlib, os, ssl, subprocess, sys
os.chdir(sys.argv[1])
program = bytearray(1024)
program[0:2], program[60], program[128:130], program[152:154] = b'MZ', 128, b'PE', b'\x0b\x01'
program[213], program[244] = 2, 16
open('plain.exe', 'wb').write(program)
for command in ('openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out publisher.pem -subj /CN=Publisher '
                '-addext extendedKeyUsage=codeSigning',
                'osslsigncode sign -certs publisher.pem -key key.pem -in plain.exe -out signed.exe'):
    subprocess.run(command.split(), check=True, capture_output=True)
print(hashlib.sha256(ssl.PEM_cert_to_DER_cert(open('publisher.pem').read())).hexdigest(), end='')
)";

TEST_F(Support, StartsTheRemoteProgramOnlyWithItsPublishersSignature)
{
    const Paths& paths = context.paths;
    const QByteArray publisher = pythonOutput(signingScript, {paths.working}).toLatin1();
    const QByteArray genuine = readFile(paths.resolve("signed.exe"));
    makeFolder(paths.resolve("server/podpora"));
    const LoopbackScript server = loopbackFtp(paths.resolve("server"));
    FtpSettings{"127.0.0.1", "jana", "tajné heslo"}.save(context.paths);

    const auto starts = [&](const QByteArray& program, const QByteArray& expectedPublisher) {
        writeFile(paths.resolve("server/podpora/teamviewerqs_cs.exe"), program);
        writeFile(paths.resolve("kovanta.ini"), "[support]\nfolder=podpora\nauthorities=publisher.pem\npublisher="
                                                    + expectedPublisher + "\nport=" + server.port().toLatin1());
        startRemoteSupport(context);
        const bool started = !std::exchange(desktop.opened, {}).isEmpty();
        EXPECT_EQ(QFile::exists(paths.scratch("teamviewerqs_cs.exe")), started);
        return started;
    };
    EXPECT_TRUE(starts(genuine, publisher)) << prompts.takeSaid().toStdString();
    EXPECT_FALSE(starts(QByteArray(genuine).replace(700, 1, "x"), publisher));
    EXPECT_FALSE(starts(readFile(paths.resolve("plain.exe")), publisher));
    EXPECT_FALSE(starts(genuine, QByteArray(64, 'a')));
    EXPECT_FALSE(starts(genuine, ""));
}

} // namespace
} // namespace kovanta
