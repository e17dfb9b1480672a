/*
 * Runs the JNI bridge against a real Java VM, with classes from a test jar on the other side. The
 * VM is started once and shared, while the folder, recorder, bridge and engine are made anew for
 * each test. Requests pass from the game's classes through the host to Java, where a journal keeps
 * them as text until `calls()` takes them. Each test must end with no Java exception pending and
 * no complaint from the VM, so a test that provokes one has to collect it itself.
 */
#include "jni/JniHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <thread>

#include "Classes/AndroidThirdPartyManager.h"
#include "Classes/ManagementCenter.h"
#include "Classes/NetworkTool/AndroidInterfaceForNetwork.h"
#include "Classes/Scene/Ending/InterfaceAndroidForRateUs.h"
#include "Classes/Scene/Feedback/Feedback.h"
#include "Classes/Settings.h"
#include "tests/harness/Recorder.h"
#include "tests/harness/TemporaryFolder.h"

/// The VM keeps what it allocates until the process ends. Our own leaks are still reported.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the sanitizer's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libzip.so\n"; }

namespace mirthvale {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kJournal = "org/kavoplay/app/Journal";
constexpr const char* kFaulty = "org/kavoplay/app/Faulty";
// A JNI signature: no arguments, and a String as the result.
constexpr const char* kGivesText = "()Ljava/lang/String;";

/// The process's Java VM, which checks every use of JNI.
class CheckingMachine {
 public:
  // Started at first use and never destroyed, since a process cannot hold a second VM.
  static JavaVM& get() {
    static JavaVM* const machine = start();
    return *machine;
  }

  /// What it has printed since this was last asked; it prints only to complain.
  static std::string takeComplaints() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(complaints_, {});
  }

 private:
  static JavaVM* start() {
    const auto option = [](const char* text, void* hook = nullptr) {
      return JavaVMOption{const_cast<char*>(text), hook};
    };
    // The `vfprintf` hook sends the VM's messages to `print`, and `-Xcheck:jni` makes it check.
    // Without performance data it leaves no such file in the system's temporary folder.
    std::array options{option("vfprintf", reinterpret_cast<void*>(print)), option("-Xcheck:jni"),
                       option("-XX:-UsePerfData"), option("-Djava.class.path=" TEST_HOST_JAR)};
    // JNI_FALSE makes an option that the VM does not know fail the start instead of being ignored.
    JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    if (JNI_CreateJavaVM(&machine, &environment, &arguments) != JNI_OK) {
      throw std::runtime_error("the Java VM did not start: " + takeComplaints());
    }
    return machine;
  }

  static jint print(FILE* stream, const char* format, va_list values) {
    std::array<char, 1024> text{};
    // A message over 1023 characters is cut, but the length returned is the full one, as from
    // `vfprintf`.
    const int length = std::vsnprintf(text.data(), text.size(), format, values);
    // The gravest complaints end the process, so they are passed on at once.
    std::fputs(text.data(), stream);
    std::fflush(stream);
    // The VM may print from threads of its own.
    const std::scoped_lock lock(mutex_);
    complaints_ += text.data();
    return length;
  }

  static inline std::mutex mutex_;
  static inline std::string complaints_;
};

/// The engine with the Java classes beside this file for its host.
class JavaHost : public testing::Test {
 protected:
  void TearDown() override {
    // This check is allowed while an exception is pending, so it adds no complaint.
    EXPECT_FALSE(java().ExceptionCheck());
    EXPECT_EQ(CheckingMachine::takeComplaints(), "");
  }

  // Works only on a thread attached to the VM, such as the one that started it; elsewhere GetEnv
  // gives null.
  static JNIEnv& java() {
    void* environment = nullptr;
    CheckingMachine::get().GetEnv(&environment, JNI_VERSION_1_6);
    return *static_cast<JNIEnv*>(environment);
  }
  static std::string calls() {
    // If Java gives no answer, `value()` throws and the test fails.
    return host().ask<std::string>({kJournal, "take", kGivesText}).value();
  }
  static void open(const std::string& address) {
    InterfaceAndroidForRateUs::GetInstance()->openURl(address);
  }

  // The engine is declared last and so destroyed first, before the bridge, recorder and folder
  // that it was given.
  TemporaryFolder folder;
  Recorder recorder{false};
  JniHost bridge{CheckingMachine::get()};
  Engine engine{{.screenPixels = {750, 1334}, .packageFolder = "", .writableFolder = folder.path()},
                bridge,
                recorder,
                recorder};
};

TEST_F(JavaHost, AnswersTheGamesQuestions) {
  const ManagementCenter& facts = *ManagementCenter::GetInstance();
  EXPECT_TRUE(facts.getIsDebug());
  // In UTF-8 the é takes two bytes and the moon four; in Java the moon is a pair of surrogates.
  EXPECT_EQ(facts.getAppName(), "Vallée 🌙");
  EXPECT_EQ(platform().getBannerHeight(), 87);
  EXPECT_TRUE(platform().getDevType());
}

TEST_F(JavaHost, CarriesOutTheGamesRequests) {
  platform().showMessageOfWebView1("One", "first");
  platform().showMessageOfWebView2("Two", "second");
  platform().popup_rate_us_no({"a", "b"});
  InterfaceAndroidForRateUs::GetInstance()->openRateURl();
  InterfaceAndroidForRateUs::GetInstance()->openBookshelfRateURl();
  EXPECT_EQ(calls(),
            "showMessageOfWebView1(One|first);showMessageOfWebView2(Two|second);"
            "sendEventParmeters(popup_rate_us_no|a;b;);openRateURl();openBookshelfRateURl();");

  Feedback::GetInstance()->sendEmail();
  EXPECT_EQ(calls(), concat("sendEmail(Feedback|", kContactAddress, "|", std::string(13, '\n'),
                            "Vallée 🌙\nApp Version:2.5\nDevice:Slate\nOS Version:9);"));
}

TEST_F(JavaHost, TextsCrossWholeAndWhatIsMalformedIsReplaced) {
  // The `s` suffix keeps what follows the null. JNI's own "modified UTF-8" would write the null as
  // two bytes and the moon as six, so a bridge that relied on it would fail here.
  open("é🌙\0end"s);
  EXPECT_EQ(calls(), "openURl(é🌙\0end);"s);
  // FF can never occur in UTF-8, and F0 9F begins a four-byte character that is cut off. Each
  // gives one replacement mark, not one for each byte.
  open("bad\xFF, cut\xF0\x9F");
  EXPECT_EQ(calls(), "openURl(bad\uFFFD, cut\uFFFD);");
  EXPECT_EQ(host().ask<std::string>({kFaulty, "halfPairs", kGivesText}), "\uFFFDa\uFFFD");
}

// Unlike a round trip, a digest also shows a fault that the way back would undo.
TEST_F(JavaHost, DigestsTheVeryBytesThatTheGameHolds) {
  EXPECT_EQ(AndroidInterfaceForNetwork::GetInstance()->getMd5ForStr("é🌙"),
            "1fe253f36fd2a6cf165c86a307eb7348");
}

TEST_F(JavaHost, WhatIsAbsentGivesNoAnswerAndTheNextCallWorks) {
  EXPECT_EQ(ManagementCenter::GetInstance()->getDevice_Nom(), "android_device_on");
  // A failed class lookup leaves a Java exception pending. Unless the bridge clears it, the later
  // calls and TearDown would stumble over it.
  EXPECT_FALSE(host().call({"org/kavoplay/app/NoSuchClass", "run", "()V"}, {}));
  EXPECT_FALSE(host().ask<std::string>({kFaulty, "nothing", kGivesText}));
  EXPECT_EQ(platform().getBannerHeight(), 87);
}

TEST_F(JavaHost, AMethodThatThrowsIsLoggedAndTheNextCallWorks) {
  open("");
  EXPECT_THAT(recorder.happened.log, Contains(HasSubstr("openURl(Ljava/lang/String;)V threw")));
  // JNI has separate call functions for objects and for numbers, so a throw is tried with each
  // kind of result.
  EXPECT_FALSE(host().call({kFaulty, "throwForText", kGivesText}, {}));
  EXPECT_FALSE(host().call({kFaulty, "throwForNumber", "()I"}, {}));
  EXPECT_EQ(platform().getBannerHeight(), 87);
}

TEST_F(JavaHost, RefusesCallsThatWouldCrashTheMachine) {
  // JNI does not compare the number of arguments with the signature, so the bridge has to.
  EXPECT_FALSE(host().call({kActivityClass, "sendEmail", actionSignature(3)}, {"too few"}));
  // This result is an object but no String, and must not be read as one.
  EXPECT_FALSE(host().call({"java/lang/Runtime", "getRuntime", "()Ljava/lang/Runtime;"}, {}));
  // A new thread is not attached to the VM and has no JNI environment. Joining it first makes sure
  // that the empty journal below is its final word.
  std::thread([] { open("from a thread of our own"); }).join();
  EXPECT_EQ(calls(), "");
}

TEST_F(JavaHost, KeepsNoReferenceToWhatItPassed) {
  // A hundred calls would leave a hundred live texts if each kept one. The journal is emptied
  // before the count.
  for (int i = 0; i < 100; ++i) open("address");
  EXPECT_THAT(calls(), HasSubstr("openURl(address)"));
  EXPECT_EQ(host().ask<int>({kJournal, "countLiveTexts", "()I"}), 0);
}

// Without this, the other tests could pass because nobody is listening.
TEST_F(JavaHost, AMisuseOfJniIsHeard) {
  // The failed lookup leaves an exception pending, and GetVersion is not among the calls allowed
  // in that state. Clearing the exception and taking the complaint then leave nothing for TearDown
  // to find.
  java().FindClass("NoSuchClass");
  java().GetVersion();
  java().ExceptionClear();
  EXPECT_THAT(CheckingMachine::takeComplaints(), HasSubstr("exception pending"));
}

}  // namespace
}  // namespace mirthvale
