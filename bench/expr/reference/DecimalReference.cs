// The yardstick for `numbrook calc -` and the decimal type, run on Mono: the same grammar evaluated by
// recursive descent over System.Decimal, and the decimal operations of the decimal benchmark.
//
//   mono DecimalReference.exe calc     one expression a line from stdin, one answer a line on stdout
//   mono DecimalReference.exe ops      "NAME NANOSECONDS" for each operation, named as the decimal benchmark
using System;
using System.Runtime.InteropServices;
using System.Globalization;
using System.IO;
using System.Text;

static class DecimalReference {
  static int Main(string[] args) {
    if (args.Length == 1 && args[0] == "calc") {
      return Calc.Run(Console.OpenStandardInput(), Console.OpenStandardOutput());
    }
    if (args.Length == 1 && args[0] == "ops") return Operations.Run();
    Console.Error.WriteLine("usage: mono DecimalReference.exe calc|ops");
    return 2;
  }
}

// The answers are the English lines of `numbrook calc -`, so that both outputs can be compared line by line.
static class Calc {
  public static int Run(Stream input, Stream output) {
    var reader = new StreamReader(input, Encoding.UTF8, false, 1 << 16);
    var writer = new StreamWriter(output, new UTF8Encoding(false), 1 << 16);
    bool allAnswered = true;
    string line;
    while ((line = reader.ReadLine()) != null) {
      string answer;
      allAnswered &= Parser.Answer(line, out answer);
      writer.Write(answer);
      writer.Write('\n');
    }
    writer.Flush();
    return allAnswered ? 0 : 1;
  }
}

// Expression = Term { ("+" | "-") Term }; Term = DivTerm { "*" DivTerm }; DivTerm = Factor { "/" Factor };
// Factor = "(" Expression <any token> | [sign] number. Values are computed as the rules return; an arithmetic
// error is kept and reported only when the whole text turns out to be an expression, as the game's evaluator
// (which parses first and evaluates after) reports it.
sealed class Parser {
  const int MaxGroupDepth = 256;
  const NumberStyles NumberForm = NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint;

  readonly string text;
  int next;          // where the tokenizer reads on
  int tokenStart;    // the current token
  int tokenLength;
  bool afterNumber;  // the current token is a number that ended right before `next`
  bool rejected;
  bool terminated;
  int errorOffset = -1;
  int depth;
  string arithmeticError;

  Parser(string text) {
    this.text = text;
    MoveNext();
  }

  public static bool Answer(string line, out string answer) {
    var parser = new Parser(line);
    decimal value;
    bool parsed = parser.Expression(out value) && parser.errorOffset < 0 && (parser.terminated || parser.Fail());
    if (!parsed) {
      string where = parser.errorOffset >= line.Length ? " (at the end)"
                                                       : " (at column " + (parser.errorOffset + 1) + ")";
      answer = "error: 正しい式ではありません — not a valid expression" + where;
      return false;
    }
    if (parser.arithmeticError != null) {
      answer = "error: " + parser.arithmeticError;
      return false;
    }
    answer = value.ToString(CultureInfo.InvariantCulture);
    return true;
  }

  static bool IsSymbol(char c) { return c == '(' || c == ')' || c == '*' || c == '+' || c == '-' || c == '/'; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  char Current { get { return tokenLength == 1 ? text[tokenStart] : '\0'; } }
  bool AtSign { get { return tokenLength == 1 && (text[tokenStart] == '+' || text[tokenStart] == '-'); } }

  bool MoveNext() {
    if (!rejected) {
      // A point right after a number is its second one: no start of another number.
      if (afterNumber && next < text.Length && text[next] == '.') rejected = true;
      afterNumber = false;
      while (!rejected && next < text.Length && text[next] == ' ') ++next;
      if (!rejected && next < text.Length) {
        char c = text[next];
        if (IsDigit(c) || c == '.') {
          tokenStart = next;
          bool point = false;
          while (next < text.Length && (IsDigit(text[next]) || (text[next] == '.' && !point))) {
            point |= text[next] == '.';
            ++next;
          }
          tokenLength = next - tokenStart;
          afterNumber = true;
          return true;
        }
        if (IsSymbol(c)) {
          tokenStart = next++;
          tokenLength = 1;
          return true;
        }
        rejected = true;
      }
    }
    if (rejected) return Fail();
    terminated = true;
    return false;
  }

  bool Fail() {
    if (errorOffset < 0) errorOffset = terminated ? text.Length : rejected ? next : tokenStart;
    return false;
  }

  bool StepOver() { return MoveNext() || errorOffset < 0; }

  bool Expression(out decimal value) { return Chain(0, out value); }

  // Level 0 joins terms with + and -, level 1 division terms with *, level 2 factors with /.
  bool Chain(int level, out decimal value) {
    if (!Operand(level, out value)) return false;
    while (level == 0 ? AtSign : Current == (level == 1 ? '*' : '/')) {
      char op = Current;
      MoveNext();
      decimal right;
      if (!Operand(level, out right)) return false;
      value = Apply(op, value, right);
    }
    return true;
  }

  bool Operand(int level, out decimal value) { return level == 2 ? Factor(out value) : Chain(level + 1, out value); }

  bool Factor(out decimal value) {
    value = 0m;
    if (Current != '(') return SignedNumber(out value);
    if (++depth > MaxGroupDepth) return Fail();
    if (!MoveNext()) return Fail();
    if (!Expression(out value)) return false;
    --depth;
    return StepOver();  // the token that closes the group is not examined
  }

  bool SignedNumber(out decimal value) {
    value = 0m;
    bool negative = false;
    if (AtSign) {
      negative = Current == '-';
      MoveNext();
    }
    if (tokenLength == 0 || !(IsDigit(text[tokenStart]) || text[tokenStart] == '.')) return Fail();
    string digits = text.Substring(tokenStart, tokenLength);
    if (!decimal.TryParse(digits, NumberForm, CultureInfo.InvariantCulture, out value)) return Fail();
    if (negative) value = -value;
    return StepOver();
  }

  decimal Apply(char op, decimal left, decimal right) {
    if (arithmeticError != null) return 0m;
    try {
      switch (op) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        default: return left / right;
      }
    } catch (DivideByZeroException) {
      arithmeticError = "division by zero";
    } catch (OverflowException) {
      arithmeticError = "value is outside the decimal range";
    }
    return 0m;
  }
}

// Each operation timed on the operands the decimal benchmark uses, through a delegate as that benchmark calls
// through a function pointer; operands and results go through fields so that nothing is folded away. Times are
// the thread's CPU time, as the benchmark's cpu_time, so that a loaded machine does not count.
static class Operations {
  const string Digits28 = "1.1111111111111111111111111111";
  const NumberStyles NumberForm = NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint;
  static decimal left;
  static decimal right;
  public static decimal Sink;
  static string text;
  public static string TextSink;
  public static int IntSink;

  public static int Run() {
    Binary("add_integers", (a, b) => a + b, "37", "5");
    Binary("add_scales_1_and_2", (a, b) => a + b, "1.5", "2.25");
    Binary("add_scales_0_and_28_rounded", (a, b) => a + b, "12345", "0.0000000000000000000000000001");
    Binary("subtract_integers", (a, b) => a - b, "3", "50");
    Binary("multiply_integers", (a, b) => a * b, "37", "5");
    Binary("multiply_28_digits_rounded", (a, b) => a * b, Digits28, Digits28);
    Binary("divide_exact", (a, b) => a / b, "37", "5");
    Binary("divide_repeating_1_by_3", (a, b) => a / b, "1", "3");
    Binary("divide_repeating_22_by_7", (a, b) => a / b, "22", "7");
    Parse("short_integer", "37");
    Parse("digits_28", Digits28);
    Parse("digits_40_rounded", "1.111111111111111111111111111111111111111");
    Format("short", "7.4");
    Format("digits_29", "79228162514264337593543950335");
    left = Value("7.4");
    Measure("BM_ToInt32", n => {
      double start = ThreadCpu.Seconds();
      for (long i = 0; i < n; ++i) IntSink = decimal.ToInt32(left);
      return ThreadCpu.Seconds() - start;
    });
    return 0;
  }

  static decimal Value(string s) { return decimal.Parse(s, NumberForm, CultureInfo.InvariantCulture); }

  static void Binary(string name, Func<decimal, decimal, decimal> operation, string a, string b) {
    left = Value(a);
    right = Value(b);
    Measure("BM_Binary/" + name, n => {
      double start = ThreadCpu.Seconds();
      for (long i = 0; i < n; ++i) Sink = operation(left, right);
      return ThreadCpu.Seconds() - start;
    });
  }

  static void Parse(string name, string value) {
    text = value;
    Measure("BM_Parse/" + name, n => {
      double start = ThreadCpu.Seconds();
      decimal parsed;
      for (long i = 0; i < n; ++i) {
        decimal.TryParse(text, NumberForm, CultureInfo.InvariantCulture, out parsed);
        Sink = parsed;
      }
      return ThreadCpu.Seconds() - start;
    });
  }

  static void Format(string name, string value) {
    left = Value(value);
    Measure("BM_ToString/" + name, n => {
      double start = ThreadCpu.Seconds();
      for (long i = 0; i < n; ++i) TextSink = left.ToString(CultureInfo.InvariantCulture);
      return ThreadCpu.Seconds() - start;
    });
  }

  // Grows the count until a run takes a tenth of a second (which also compiles the loop), then times one run
  // of that count.
  static void Measure(string name, Func<long, double> loop) {
    long n = 1000;
    while (loop(n) < 0.1) n *= 4;
    double ns = loop(n) * 1e9 / n;
    Console.WriteLine(name + " " + ns.ToString("F2", CultureInfo.InvariantCulture));
  }
}

static class ThreadCpu {
  const int ClockThreadCputimeId = 3;

  [StructLayout(LayoutKind.Sequential)]
  struct Timespec {
    public long Seconds;
    public long Nanoseconds;
  }

  [DllImport("libc", EntryPoint = "clock_gettime")]
  static extern int ClockGettime(int clock, out Timespec time);

  public static double Seconds() {
    Timespec time;
    if (ClockGettime(ClockThreadCputimeId, out time) != 0) throw new InvalidOperationException("clock_gettime failed");
    return time.Seconds + time.Nanoseconds * 1e-9;
  }
}
