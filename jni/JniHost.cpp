#include "jni/JniHost.h"

#include "engine/io/Log.h"
#include "engine/io/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

enum class Result { Nothing, Number, Text };

/// Frees the references made during its life. The main loop may never return to Java, which would
/// otherwise do that.
class LocalFrame {
 public:
  LocalFrame(JNIEnv& java, std::size_t capacity)
      : java_(java), isOpen_(java.PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
  ~LocalFrame() {
    if (isOpen_) java_.PopLocalFrame(nullptr);
  }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv& java_;
  bool isOpen_;
};

/// Whether the last operation threw. The exception is cleared, as JNI demands before the next.
bool caught(JNIEnv& java) {
  if (!java.ExceptionCheck()) return false;
  java.ExceptionClear();
  return true;
}

/// None unless `signature` takes exactly so many strings. JNI itself would not check.
std::optional<Result> resultOf(std::string_view signature, std::size_t stringCount) {
  std::string parameters = "(";
  while (stringCount-- > 0) parameters += kStringType;
  parameters += ')';
  if (!signature.starts_with(parameters)) return std::nullopt;

  signature.remove_prefix(parameters.size());
  if (signature == "V") return Result::Nothing;
  if (signature == "I") return Result::Number;
  if (signature == kStringType) return Result::Text;
  return std::nullopt;
}

// Texts cross as UTF-16, since what JNI calls "UTF" is not UTF-8 for emoji or the zero byte.

jstring toJava(JNIEnv& java, const std::string& text) {
  const std::u16string units = toUtf16(text);
  return java.NewString(reinterpret_cast<const jchar*>(units.data()),
                        static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv& java, jstring text) {
  const jsize length = java.GetStringLength(text);
  std::u16string units(length, u'\0');
  java.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return fromUtf16(units);
}

/// Leaves an exception pending when it fails.
HostValue invoke(JNIEnv& java, jclass owner, jmethodID method, Result result,
                 const HostArguments& arguments) {
  std::vector<jvalue> values;
  for (const std::string& argument : arguments) {
    values.push_back({.l = toJava(java, argument)});
    if (java.ExceptionCheck()) return {};
  }

  if (result == Result::Number) return java.CallStaticIntMethodA(owner, method, values.data());
  if (result == Result::Nothing) {
    java.CallStaticVoidMethodA(owner, method, values.data());
    return {};
  }
  jobject text = java.CallStaticObjectMethodA(owner, method, values.data());
  if (java.ExceptionCheck() || !text) return {};
  return fromJava(java, static_cast<jstring>(text));
}

std::nullopt_t fail(const HostMethod& method, const char* reason) {
  warn("host method ", method.className, ".", method.name, method.signature, " ", reason);
  return std::nullopt;
}

}  // namespace

std::optional<HostValue> JniHost::call(const HostMethod& method, const HostArguments& arguments) {
  const std::optional<Result> result = resultOf(method.signature, arguments.size());
  if (!result) return fail(method, "does not fit the bridge or its arguments");

  void* environment = nullptr;
  if (machine_.GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) {
    return fail(method, "was called on a thread that Java does not know");
  }
  JNIEnv& java = *static_cast<JNIEnv*>(environment);
  // Besides the arguments, the class and the result.
  const LocalFrame frame(java, arguments.size() + 2);
  if (caught(java)) return fail(method, "found no memory");

  jclass owner = java.FindClass(method.className.c_str());
  if (caught(java)) return std::nullopt;
  jmethodID found = java.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str());
  if (caught(java)) return std::nullopt;

  HostValue answer = invoke(java, owner, found, *result, arguments);
  if (caught(java)) return fail(method, "threw an exception");
  return answer;
}

}  // namespace engine
