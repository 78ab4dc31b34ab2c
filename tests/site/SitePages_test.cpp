// The site's pages as a visitor's browser follows them: a month's facts, the
// navigation at the ends of the site, every link resolving inside the site,
// the subscribe links built from the public address, "Coming up" as worked
// out in the help, the page texts' language, and fragments that stay free
// of script and scoped to their class whatever the event texts hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "generator/CalGen.h"
#include "generator/MonthFacts.h"
#include "platform/Errors.h"
#include "site/Fragment.h"
#include "site/SiteAddress.h"
#include "site/SitePages.h"
#include "tests/site/SiteSample.h"
#include "tests/support/FakePlatform.h"

namespace {
std::vector<std::string> Matches(const std::string& Text, const std::string& Pattern) {
  std::vector<std::string> Out;
  const std::regex Re(Pattern);
  for (auto It = std::sregex_iterator(Text.begin(), Text.end(), Re); It != std::sregex_iterator(); ++It)
    Out.push_back((*It)[1]);
  return Out;
}

// An href as the browser follows it: references and %XX decoded.
std::string Unescape(std::string S) {
  for (size_t At; (At = S.find("&amp;")) != std::string::npos;) S.replace(At, 5, "&");
  if (S.find("://") != std::string::npos) return S;
  for (size_t At; (At = S.find('%')) != std::string::npos;)
    S.replace(At, 3, 1, static_cast<char>(std::stoi(S.substr(At + 1, 2), nullptr, 16)));
  return S;
}

// The hrefs of the navigation block of a page in either form, in order.
std::vector<std::string> NavigationLinks(const std::string& Page) {
  const size_t Start =
      Page.find(Page.find("<nav ") != std::string::npos ? "<nav " : "<div class=\"qbyNav\">");
  if (Start == std::string::npos) return {};
  const size_t End = Page.find(Page[Start + 1] == 'n' ? "</nav>" : "</div>", Start);
  return Matches(Page.substr(Start, End - Start), "href=\"([^\"]*)\"");
}

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> Out;
  size_t Start = 0;
  for (size_t At; (At = Text.find("\r\n", Start)) != std::string::npos; Start = At + 2)
    Out.push_back(Text.substr(Start, At - Start));
  return Out;
}

class SitePagesTest : public ::testing::TestWithParam<bool> {
 protected:
  SitePagesTest() : FScoped(FPlatform) {
    FillSiteDocument(Doc);
    Doc.Style().ModernPage = GetParam();
  }
  TFakePlatform FPlatform;
  TScopedPlatform FScoped;
  TEventList Doc;
};

TEST(MonthFactsTest, WorkedMonths) {
  TFakePlatform Platform;
  TScopedPlatform Scoped(Platform);
  TCalStyle Style;
  Style.ResetToDefaults();
  struct {
    int Year, Month, WeekStart, FirstColumn, Days, Rows;
  } const Cases[] = {
      {2026, 3, 1, 1, 31, 5},  // 1 March 2026 is a Sunday
      {2026, 3, 2, 7, 31, 6},  // ... the last column when weeks start on Monday
      {2026, 2, 1, 1, 28, 4},  // February 2026 fills four rows exactly
      {2024, 2, 2, 4, 29, 5},  // 1 February 2024 is a Thursday; a leap year
      {2026, 8, 1, 7, 31, 6},  // 1 August 2026 is a Saturday
  };
  for (const auto& C : Cases) {
    Style.WeekStart = C.WeekStart;
    const TMonthFacts F = MonthFacts(Style, C.Year, C.Month);
    EXPECT_EQ(F.FirstColumn, C.FirstColumn) << C.Year << "-" << C.Month;
    EXPECT_EQ(F.Days, C.Days) << C.Year << "-" << C.Month;
    EXPECT_EQ(F.Rows, C.Rows) << C.Year << "-" << C.Month;
    EXPECT_EQ(F.DayAt(0, C.FirstColumn), 1);
  }
  EXPECT_EQ(MonthFacts(Style, 2026, 3).Caption, "March 2026");
  Style.WeekStart = 2;
  EXPECT_EQ(MonthFacts(Style, 2026, 3).FullDayNames[0], "Monday");
  EXPECT_THROW(MonthFacts(Style, 0, 3), EQuillbayError);
}

TEST_P(SitePagesTest, AMonthPageIsTheSinglePageWithItsNavigationAdded) {
  TCalGen Gen(Doc, Doc.Style());
  Gen.BuildMonthPage(3, 2026);
  std::vector<std::string> Site = Lines(SiteMonthPage(Doc, 2026, 3, SampleLinks(2)));
  // What the navigation adds: its rules in the style sheet and its block.
  auto Added = [](const std::string& L) {
    return L.find("qby-nav") != std::string::npos || L.find("qbyNav") != std::string::npos ||
           L.find("@media print { .qby-nav") != std::string::npos;
  };
  Site.erase(std::remove_if(Site.begin(), Site.end(), Added), Site.end());
  EXPECT_EQ(Site, Gen.Lines);
}

TEST_P(SitePagesTest, NavigationLeavesOutWhatLiesBeyondTheSite) {
  const std::vector<std::vector<std::string>> Expected = {
      {"2026.html", "index.html", "index.html#subscribe", "2_2026.html"},
      {"1_2026.html", "2026.html", "index.html", "index.html#subscribe", "3_2026.html"},
      {"2_2026.html", "2026.html", "index.html", "index.html#subscribe"},
  };
  for (size_t I = 0; I < SampleMonths.size(); ++I)
    EXPECT_EQ(NavigationLinks(SiteMonthPage(Doc, 2026, SampleMonths[I].second, SampleLinks(I))), Expected[I])
        << I;
  TSiteLinks Year;
  Year.NextYear = "2027.html";
  EXPECT_EQ(NavigationLinks(SiteYearPage(Doc, 2026, Year)),
            (std::vector<std::string>{"index.html", "index.html#subscribe", "2027.html"}));
  if (GetParam()) {
    const std::string Page = SiteMonthPage(Doc, 2026, 2, SampleLinks(1));
    EXPECT_NE(Page.find("<nav class=\"qby-nav\" aria-label=\"Calendar pages\">"), std::string::npos);
    EXPECT_NE(Page.find("rel=\"prev\""), std::string::npos);
  }
}

// Every href is a page of the site (and its #part an id there), or an
// absolute http, https or webcal address.
TEST_P(SitePagesTest, EveryLinkResolvesInsideTheSite) {
  for (const std::string Address : {"https://example.org/choir-calendar/", ""}) {
    TTempFolder Folder;
    const std::vector<std::string> Names = WriteSampleSite(Doc, Folder.Path(), SampleIndex(Address));
    int Links = 0;
    for (const std::string& Name : Names) {
      if (Name.find(".html") == std::string::npos) continue;
      for (std::string Href : Matches(ReadFileBytes(Folder / Name), "href=\"([^\"]*)\"")) {
        ++Links;
        Href = Unescape(Href);
        if (std::regex_match(Href, std::regex("(https?|webcal)://[^ ]+"))) continue;
        const std::string File = Href.substr(0, Href.find('#'));
        ASSERT_TRUE(std::find(Names.begin(), Names.end(), File) != Names.end()) << Name << ": " << Href;
        if (Href.size() > File.size())
          EXPECT_NE(ReadFileBytes(Folder / File).find("id=\"" + Href.substr(File.size() + 1) + "\""),
                    std::string::npos)
              << Name << ": " << Href;
      }
    }
    EXPECT_GT(Links, 20);
  }
}

INSTANTIATE_TEST_SUITE_P(BothForms, SitePagesTest, ::testing::Values(false, true),
                         [](const auto& Info) { return Info.param ? "Modern" : "Classic"; });

// RFC 3986: everything outside the unreserved characters is percent-encoded
// in a query value; the page then escapes the address as HTML.
TEST(SiteAddressTest, SubscribeLinksFollowTheAddress) {
  struct {
    const char *Address, *Feed, *Https, *Webcal, *Google, *Outlook;
  } const Cases[] = {
      {"https://example.org/calendar/", "club.ics", "https://example.org/calendar/club.ics",
       "webcal://example.org/calendar/club.ics",
       "https://calendar.google.com/calendar/r?cid=webcal%3A%2F%2Fexample.org%2Fcalendar%2Fclub.ics",
       "https://outlook.live.com/calendar/0/addfromweb?url=https%3A%2F%2Fexample.org%2Fcalendar%2Fclub.ics"},
      {"http://example.org:8080/k", "Riverside Choir.ics", "http://example.org:8080/k/Riverside%20Choir.ics",
       "webcal://example.org:8080/k/Riverside%20Choir.ics",
       "https://calendar.google.com/calendar/"
       "r?cid=webcal%3A%2F%2Fexample.org%3A8080%2Fk%2FRiverside%2520Choir.ics",
       "https://outlook.live.com/calendar/0/"
       "addfromweb?url=http%3A%2F%2Fexample.org%3A8080%2Fk%2FRiverside%2520Choir.ics"},
      {"HTTPS://example.org/f\xC3\xBCr/", "a&b.ics", "HTTPS://example.org/f%C3%BCr/a%26b.ics",
       "webcal://example.org/f%C3%BCr/a%26b.ics",
       "https://calendar.google.com/calendar/r?cid=webcal%3A%2F%2Fexample.org%2Ff%25C3%25BCr%2Fa%2526b.ics",
       "https://outlook.live.com/calendar/0/"
       "addfromweb?url=HTTPS%3A%2F%2Fexample.org%2Ff%25C3%25BCr%2Fa%2526b.ics"},
  };
  for (const auto& C : Cases) {
    const TSubscribeLinks L = SubscribeLinks(C.Address, C.Feed);
    EXPECT_EQ(L.Https, C.Https);
    EXPECT_EQ(L.Webcal, C.Webcal);
    EXPECT_EQ(L.Google, C.Google);
    EXPECT_EQ(L.Outlook, C.Outlook);
  }
  TFakePlatform Platform;
  TScopedPlatform Scoped(Platform);
  TEventList Doc;
  FillSiteDocument(Doc);
  const std::string Index = SiteIndexPage(Doc, SampleIndex("https://example.org/calendar/"));
  EXPECT_NE(Index.find("id=\"subscribe\""), std::string::npos);
  EXPECT_TRUE(std::regex_search(
      Index,
      std::regex("<input [^>]*readonly[^>]*value=\"https://example.org/calendar/Riverside%20Choir.ics\"")))
      << "the plain address in a read-only field";
  for (const char* Link : {"href=\"webcal://example.org/calendar/Riverside%20Choir.ics\"",
                           "href=\"Riverside%20Choir.ics\" download",
                           "href=\"https://calendar.google.com/calendar/"
                           "r?cid=webcal%3A%2F%2Fexample.org%2Fcalendar%2FRiverside%2520"
                           "Choir.ics\""})
    EXPECT_NE(Index.find(Link), std::string::npos) << Link;
  const std::string Bare = SiteIndexPage(Doc, SampleIndex(""));
  EXPECT_EQ(Bare.find("webcal:"), std::string::npos);
  EXPECT_NE(Bare.find("href=\"Riverside%20Choir.ics\" download"), std::string::npos);
}

TEST(SiteAddressTest, OnlyPlainWebFolderAddressesAreAccepted) {
  for (const char* Bad : {"ftp://example.org/", "javascript:alert(1)//", "example.org/calendar/",
                          "https://user:secret@example.org/", "https://user@example.org/",
                          "https://exa\"mple.org/", "https://example.org/it's/", "https://example.org/a b/",
                          "https://example.org/?c=1", "https://example.org/#top", "https:///calendar/",
                          "https://ex\xC3\xA4mple.org/", "https://example.org/<x>/", "webcal://example.org/"})
    EXPECT_THROW(CheckSiteAddress(Bad), EQuillbayError) << Bad;
  for (const char* Good : {"https://example.org", "http://127.0.0.1:8000/site/", "https://[::1]/cal/"})
    EXPECT_NO_THROW(CheckSiteAddress(Good)) << Good;
  TFakePlatform Platform;
  TScopedPlatform Scoped(Platform);
  TEventList Doc;
  EXPECT_THROW(SiteIndexPage(Doc, SampleIndex("https://u:p@example.org/")), EQuillbayError);
}

// The worked example: nothing in the next 60 days, so the next day with text.
TEST(ComingUpTest, DaysThenTheNextDayThenNoDates) {
  TFakePlatform Platform;
  TScopedPlatform Scoped(Platform);
  TEventList Doc;
  Doc.Style().ResetToDefaults();
  TSiteIndex Index = SampleIndex("");
  Index.Today = EncodeDate(2026, 1, 1);
  EXPECT_NE(SiteIndexPage(Doc, Index).find("<p>No dates yet</p>"), std::string::npos);
  EXPECT_NE(UpcomingFragment(Doc, Index.Today, 60).find("<p>No dates yet</p>"), std::string::npos);

  Doc.FindEvent(true, EncodeDate(2026, 5, 9))->Text = "Spring fair";
  Doc.FindEvent(true, EncodeDate(2026, 3, 2))->Text = " ";  // blank: not a date
  const std::string Next = SiteIndexPage(Doc, Index);
  EXPECT_NE(
      Next.find("Next:</span> <time datetime=\"2026-05-09\">Saturday 9 May</time> \xE2\x80\x94 Spring fair"),
      std::string::npos)
      << Next;

  Doc.FindEvent(true, EncodeDate(2026, 3, 1))->Text = "Last day in the window";  // day 60
  Doc.FindEvent(true, EncodeDate(2027, 1, 2))->Text = "Not this year";
  Index.UpcomingDays = 400;
  const std::string List = SiteIndexPage(Doc, Index);
  const std::vector<std::string> Days = Matches(List, "<time datetime=\"([0-9-]+)\">");
  EXPECT_EQ(Days, (std::vector<std::string>{"2026-03-01", "2026-05-09", "2027-01-02"}));
  EXPECT_NE(List.find("Saturday 2 January 2027"), std::string::npos) << "another year's date names its year";
  EXPECT_NE(List.find("href=\"3_2026.html\"><time"), std::string::npos)
      << "a day of the site links to its month";
}

TEST(SiteTextsTest, PageTextsFollowTheStylesLanguage) {
  TFakePlatform Platform;
  TScopedPlatform Scoped(Platform);
  TEventList Doc;
  FillSiteDocument(Doc);
  Doc.Style().ModernPage = true;
  struct {
    const char *Language, *Tag, *ComingUp, *Navigation;
  } const Cases[] = {
      {"English", "de-DE", "Coming up", "Calendar pages"},
      {"Deutsch", "de-DE",
       "Demn\xC3\xA4"
       "chst",
       "Kalenderseiten"},
      {"", "fr-FR", "\xC3\x80 venir", "Pages du calendrier"},
      {"", "es", "Pr\xC3\xB3ximamente", "P\xC3\xA1ginas del calendario"},
      {"", "it-IT", "Prossimamente", "Pagine del calendario"},
      {"", "nl-BE", "Binnenkort", "Kalenderpagina\xE2\x80\x99s"},
      {"", "pl-PL", "Coming up", "Calendar pages"},
  };
  for (const auto& C : Cases) {
    Doc.Style().Language = C.Language;
    Platform.FLanguageTag = C.Tag;
    EXPECT_NE(SiteIndexPage(Doc, SampleIndex()).find(std::string(">") + C.ComingUp + "</h2>"),
              std::string::npos)
        << C.Language << " " << C.Tag;
    EXPECT_NE(SiteMonthPage(Doc, 2026, 3, SampleLinks(2)).find(std::string("aria-label=\"") + C.Navigation),
              std::string::npos)
        << C.Language << " " << C.Tag;
  }
}

// HTML's event handler attributes (on...), script addresses and anything
// that loads from another server never reach a fragment.
TEST(FragmentTest, EventTextsKeepOnlySafeAttributes) {
  struct {
    const char *Text, *Kept;
  } const Cases[] = {
      {"<a href=\"javascript:alert(1)\">x</a>", "<a>x</a>"},
      {"<a href=\"JaVaScRiPt&#58;alert(1)\">x</a>", "<a>x</a>"},
      {"<a href=\" javascript:alert(1)\">x</a>", "<a>x</a>"},
      {"<a href=\"java\tscript:alert(1)\">x</a>", "<a>x</a>"},
      {"<a href=\"data:text/html,<script>alert(1)</script>\">x</a>", "<a>x</a>"},
      {"<a href=javascript&colon;alert(1)>x</a>", "<a>x</a>"},
      {"<img src=x onerror=alert(1) alt=\"Poster\">", "Poster"},
      {"<img src=\"https://tracker.example/p.gif\">", ""},
      {"<b onclick=\"steal()\">Fair</b>", "<b>Fair</b>"},
      {"<a title=x\"y onmouseover=alert(1) \">x</a>", "<a title=\"x&quot;y\">x</a>"},
      {"<span style=\"background:url(https://tracker.example/)\">x</span>", "<span>x</span>"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"<a href=\"https://example.org/?a=1&b=2\" target=_blank>Tickets</a>",
       "<a href=\"https://example.org/?a=1&amp;b=2\">Tickets</a>"},
      {"<a href=\"mailto:jane@example.org\" TITLE='Mail'>Jane</a>",
       "<a href=\"mailto:jane@example.org\" title=\"Mail\">Jane</a>"},
      {"<font color=red size=2 face=Arial>R</font>",
       "<font color=\"red\" size=\"2\" face=\"Arial\">R</font>"},
  };
  TFakePlatform Platform;
  TScopedPlatform Scoped(Platform);
  TEventList Doc;
  Doc.Style().ResetToDefaults();
  for (const auto& C : Cases) {
    Doc.FindEvent(true, EncodeDate(2026, 3, 5))->Text = C.Text;
    const std::string Month = MonthFragment(Doc, 2026, 3);
    EXPECT_NE(Month.find(std::string("<span class=\"qb-day\">5</span>") + C.Kept + "</td>"),
              std::string::npos)
        << C.Text << "\n"
        << Month.substr(Month.find(">5</span>"), 120);
    const std::string Coming = UpcomingFragment(Doc, EncodeDate(2026, 3, 1), 10);
    for (const std::string& Fragment : {Month, Coming}) {
      EXPECT_FALSE(std::regex_search(Fragment, std::regex("\\son[a-z]+\\s*=", std::regex::icase))) << C.Text;
      EXPECT_FALSE(std::regex_search(
          Fragment, std::regex("(javascript|data):|<script|\\ssrc=|\\sstyle=|url\\(", std::regex::icase)))
          << C.Text;
    }
  }
}

// One <style>, every rule under the fragment's class, colours as custom
// properties a host page can override; no id that could clash with the host.
TEST(FragmentTest, StyleIsScopedToItsClass) {
  TFakePlatform Platform;
  TScopedPlatform Scoped(Platform);
  TEventList Doc;
  FillSiteDocument(Doc);
  for (const std::string& Fragment :
       {MonthFragment(Doc, 2026, 3), UpcomingFragment(Doc, EncodeDate(2026, 3, 1), 60)}) {
    ASSERT_EQ(Fragment.rfind("<div class=\"quillbay-cal ", 0), 0u);
    const size_t Open = Fragment.find("<style>\n"), Close = Fragment.find("</style>");
    ASSERT_NE(Open, std::string::npos);
    EXPECT_EQ(Fragment.find("<style", Open + 1), std::string::npos);
    for (const std::string& Rule :
         Lines(std::regex_replace(Fragment.substr(Open + 8, Close - Open - 8), std::regex("\n"), "\r\n")))
      EXPECT_TRUE(Rule.rfind(".quillbay-cal", 0) == 0 || Rule.rfind(":where(.quillbay-cal)", 0) == 0 ||
                  Rule.rfind("@container", 0) == 0)
          << Rule;
    EXPECT_NE(Fragment.find("--qb-cell-bg: #"), std::string::npos);
    EXPECT_EQ(Fragment.find(" id="), std::string::npos);
  }
}
}  // namespace
