// A leading "~" or "~user" of a file name, as the shell expands it.
#include "pc/home_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// HOME set for the length of a test.
class home_set_to {
 public:
  explicit home_set_to(const char* home) {
    const char* old = std::getenv("HOME");
    // Copy the old value before setenv, which may invalidate the pointer getenv returned. had_
    // keeps an unset HOME apart from an empty one, so the destructor can unset it again.
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("HOME", home, 1);
  }
  ~home_set_to() {
    if (had_)
      setenv("HOME", old_.c_str(), 1);
    else
      unsetenv("HOME");
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(home_folder, the_callers_home_comes_from_home) {
  home_set_to home("/home/tester");
  struct expansion {
    const char* name;
    const char* expanded;
  };
  for (const expansion& e : {expansion{"~", "/home/tester"}, expansion{"~/", "/home/tester/"},
                             expansion{"~/a b/é.vel", "/home/tester/a b/é.vel"}}) {
    // The filler text shows that a successful call replaces what out held instead of appending to
    // it.
    std::string out = "unchanged";
    EXPECT_TRUE(expand_home(e.name, out)) << e.name;
    EXPECT_EQ(out, e.expanded);
  }
}

TEST(home_folder, a_home_of_root_gives_no_double_slash) {
  home_set_to home("/");
  std::string out;
  EXPECT_TRUE(expand_home("~/x.vel", out));
  // Plain joining of "/" and "/x.vel" would give "//x.vel".
  EXPECT_EQ(out, "/x.vel");
}

TEST(home_folder, a_named_user_comes_from_the_password_database) {
  const passwd* me = getpwuid(getuid());
  ASSERT_NE(me, nullptr);
  home_set_to home("/elsewhere");  // not used for a named user
  std::string out;
  EXPECT_TRUE(expand_home(std::string("~") + me->pw_name + "/line1.vel", out));
  // A home of "/" counts as empty before a slash, as above; the std::string makes == compare text,
  // not pointers.
  EXPECT_EQ(out, std::string(me->pw_dir == std::string("/") ? "" : me->pw_dir) + "/line1.vel");
  // With no path after the name, the directory comes back whole, even when it is "/".
  EXPECT_TRUE(expand_home(std::string("~") + me->pw_name, out));
  EXPECT_EQ(out, me->pw_dir);
}

TEST(home_folder, other_names_and_unknown_users_stay) {
  home_set_to home("/home/tester");
  for (const char* name : {"", "line1.vel", "a~/b", "/~/x", "~no-such-user-tarnwick/x"}) {
    std::string out = "unchanged";
    // A false return must also leave out untouched, hence the filler checked below.
    EXPECT_FALSE(expand_home(name, out)) << name;
    EXPECT_EQ(out, "unchanged");
  }
}

}  // namespace
