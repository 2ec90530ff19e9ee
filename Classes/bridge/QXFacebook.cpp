/*
 * Passes login, sharing, graph requests and social events to Java, and turns the answers into
 * events for listeners. Requests return at once without a result; answers arrive later through the
 * three on... handlers, which fire the matching static event. A login answer is first parsed into
 * a Token, so listeners receive a user and token or an error text instead of raw JSON.
 */
#include "bridge/QXFacebook.h"

#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "bridge/JavaBoundary.h"
#include "engine/base/Json.h"

eventEx<std::function<void(std::string)>> QXFacebook::sEventShare{"QXFacebook::sEventShare"};
eventEx<std::function<void(QXFacebook::Token)>> QXFacebook::sEventLogin{"QXFacebook::sEventLogin"};
eventEx<std::function<void(std::string, std::string)>> QXFacebook::sEventGraphRequest{
    "QXFacebook::sEventGraphRequest"};

namespace {

// Stands in as the error when an answer is empty or lacks a usable user and token.
constexpr char kNullData[] = "null data";

// Gives nullptr when the member is absent, and also when the root is neither an object nor an
// array, so parse needs no type check of its own.
const rapidjson::Value* member(const rapidjson::Value& root, const char* pointer) {
    return rapidjson::Pointer(pointer).Get(root);
}

std::string compactText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    // The explicit size keeps the whole text without relying on a terminator.
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

QXFacebook::Token::Token(const char* answer) {
    if (answer == nullptr || *answer == '\0') {
        err = kNullData;
        return;
    }
    rapidjson::Document doc;
    // Unparsable text and a JSON null both leave err empty, so an empty err alone does not mean a
    // successful login; userID and tokenString must be checked too.
    if (!engine::Json::parse(doc, answer) || doc.IsNull()) {
        return;
    }
    // The result is dropped here because the fields carry the outcome.
    parse(doc);
}

bool QXFacebook::Token::parse(const rapidjson::Value& answer) {
    // The error is looked up first, so a user and token in the same answer are ignored. For
    // example {"err":{"code":1}} gives the err text {"code":1}.
    if (const rapidjson::Value* e = member(answer, "/err")) {
        err = e->IsString() ? std::string(e->GetString(), e->GetStringLength()) : compactText(*e);
        return false;
    }
    const rapidjson::Value* token = member(answer, "/tokenString");
    const rapidjson::Value* user = member(answer, "/userID");
    // Both members must be strings. Empty ones are still stored, but the result is then false
    // while err stays as it was.
    if (token != nullptr && user != nullptr && token->IsString() && user->IsString()) {
        userID.assign(user->GetString(), user->GetStringLength());
        tokenString.assign(token->GetString(), token->GetStringLength());
        return !userID.empty() && !tokenString.empty();
    }
    err = kNullData;
    return false;
}

// A null answer becomes an empty text, because building a std::string from a null pointer is
// undefined behaviour.
void QXFacebook::onShareResult(const char* answer) {
    sEventShare.onTrigger(std::string(answer != nullptr ? answer : ""));
}

// Fires for failed logins as well; listeners tell the cases apart by the Token's fields.
void QXFacebook::onLoginResult(const char* answer) {
    sEventLogin.onTrigger(Token(answer));
}

void QXFacebook::onGraphRequest(std::string first, std::string second) {
    sEventGraphRequest.onTrigger(first, second);
}

bool QXFacebook::isLogin() {
    return fbIsLoginJNI();
}

void QXFacebook::login() {
    // Permissions cross to Java as the text of a JSON array, the form the other overload passes
    // through unchanged.
    fbLoginJNI("[\"public_profile\"]");
}

void QXFacebook::login(const std::string& permissionsJson) {
    fbLoginJNI(permissionsJson.c_str());
}

void QXFacebook::logout() {
    fbLogoutJNI();
}

std::string QXFacebook::getToken() {
    return fbGetTokenJNI();
}

bool QXFacebook::isMessengerInstalled() {
    return fbIsMessengerInstalledJNI();
}

bool QXFacebook::canShare2Messenger() {
    return canShare2MessengerJNI();
}

void QXFacebook::share2Messenger(const std::string& first, const std::string& second,
                                 const std::string& third, const std::string& fourth,
                                 const std::string& fifth, const std::string& sixth) {
    fbShare2MessengerJNI(first.c_str(), second.c_str(), third.c_str(), fourth.c_str(), fifth.c_str(),
                         sixth.c_str());
}

void QXFacebook::logEvent(const std::string& name, const std::string& parameters) {
    fbLogEventJNI(name.c_str(), parameters.c_str());
}

void QXFacebook::graphRequest(const std::string& path, const std::string& parametersJson) {
    fbGraphRequestJNI(path.c_str(), parametersJson.c_str());
}

// Goes through graphRequest, so the profile reaches listeners of sEventGraphRequest along with the
// answers to other graph requests.
void QXFacebook::getMe() {
    graphRequest("me", "{\"fields\":\"id,name,picture\"}");
}

void QXFacebook::logEventAchievedLevel(const std::string& level) {
    fbLogEventAchievedLevelJNI(level.c_str());
}

void QXFacebook::logEventCompletedTutorial(bool success, const std::string& content) {
    fbLogEventCompletedTutorialJNI(success, content.c_str());
}
