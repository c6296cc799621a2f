#!/usr/bin/python3
"""Opens a report page in LibreOffice Writer and gives its page style margins, header and footer.

MONTAK Design starts this script from an argument vector (CWriter::Open). The script starts
the office program given with --office (or reaches the one already listening on the user's
private pipe),
loads the report visibly through the UNO bridge, takes the pictures the page links to (the
drawings and the logo beside the report) into the document, so that a stored document
carries them wherever it is moved, and formats the page style "HTML" (else "Standard"):
margins in 1/100 mm, the header and footer with their left text, their right text and a
page-number field. It leaves the office open with the document.

An office that cannot show a window (one installed without a window-system plugin, such as
Debian's -nogui packages, or a session without a display) is run without a window: the
formatted document is stored as OpenDocument text beside the report, under the report's name
with ".odt" or, when a file has that name already, the first free name "<name> (2).odt",
"<name> (3).odt" … (no file is replaced), the office is ended, and the script says where the
document is (exit status 3).

Exit status 0 when the report was loaded and formatted; 3 when it was stored instead of
shown, with the path on stderr and on stdout ("stored-as <path>" and, when the report's own
name was taken, "left-as-it-is <name>", each ended by a zero byte); 4 when the office ended during the export (it was closed,
crashed or was killed), with the call it broke off on stderr; else 1, with the reason on
stderr. An office this script started is ended on every failure.
The script names the office it starts on its standard output ("office-process <pid>", the
process group of the launcher and the office program), so that the program that runs it can
end that office when it has to end the script itself.
An office that does not answer (stopped, or hung while it starts or loads) is given up once
--time-limit seconds have passed since the script started: the script says so, ends the
office it started (one that ran before is left alone) and exits with status 1, whatever
call into the office it is waiting in.
--headless, --profile and --save are for unattended runs: the office starts without a
window in a profile folder of its own and is ended when the script ends; the formatted
document is stored as OpenDocument text.
"""
import argparse
import errno
import glob
import os
import secrets
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

try:
    import uno
    from com.sun.star.beans import PropertyValue
    from com.sun.star.connection import NoConnectException
except ImportError as error:  # python3-uno is missing
    sys.stderr.write("Error: the Python-UNO bridge is missing (%s)\n" % error)
    sys.exit(1)

TIME_LIMIT_SECONDS = 120
END_SECONDS = 20
# How long an office that did not answer in time is given to end on SIGTERM before SIGKILL.
GIVE_UP_END_SECONDS = 5
STORED_INSTEAD_OF_SHOWN = 3
OFFICE_ENDED = 4


class ExportError(Exception):
    pass


class OfficeEnded(Exception):
    """The office went away during the export: closed, crashed or killed."""


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Opens a report in LibreOffice Writer.")
    parser.add_argument("--office", required=True, help="the soffice program")
    parser.add_argument("--headless", action="store_true")
    parser.add_argument("--profile", default="", help="user profile folder (absolute)")
    parser.add_argument("--save", default="", help="store the formatted document as ODT here and close it")
    parser.add_argument("--time-limit", type=float, default=TIME_LIMIT_SECONDS,
                        help="seconds the office has to answer and load the report")
    parser.add_argument("--layout", action="store_true", help="format the page style")
    parser.add_argument("--margins", type=int, nargs=4, default=[0, 0, 0, 0],
                        metavar=("LEFT", "RIGHT", "TOP", "BOTTOM"), help="1/100 mm")
    parser.add_argument("--header", type=int, default=None, metavar="BODY_DISTANCE", help="header on, 1/100 mm")
    parser.add_argument("--footer", type=int, default=None, metavar="BODY_DISTANCE", help="footer on, 1/100 mm")
    parser.add_argument("--font", default="Microsoft Sans Serif")
    parser.add_argument("--height", type=float, default=10.0, help="points")
    parser.add_argument("--header-left", default="")
    parser.add_argument("--header-right", default="")
    parser.add_argument("--header-page", action="store_true")
    parser.add_argument("--footer-left", default="")
    parser.add_argument("--footer-right", default="")
    parser.add_argument("--footer-page", action="store_true")
    parser.add_argument("--beside", default="",
                        help="the report's own path, where url is the program's copy of it: a document"
                             " stored instead of shown goes beside it")
    parser.add_argument("url", help="file URI of the report")
    return parser.parse_args(argv)


def private_folder(profile):
    """The folder of the pipe's record: the profile folder of an unattended run, else
    $XDG_RUNTIME_DIR/montak (or ~/.cache/montak): the user's own, entered by no one else."""
    if profile:
        folder = profile
    else:
        runtime = os.environ.get("XDG_RUNTIME_DIR", "")
        base = runtime if os.path.isabs(runtime) else os.path.join(os.path.expanduser("~"), ".cache")
        folder = os.path.join(base, "montak")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    info = os.lstat(folder)
    if not stat.S_ISDIR(info.st_mode) or info.st_uid != os.getuid():
        raise ExportError("Error: the folder %s is not the user's own" % folder)
    if info.st_mode & 0o077:
        os.chmod(folder, 0o700)
    return folder


def record_path(profile):
    return os.path.join(private_folder(profile), "montak-writer-pipe")


def read_pipe_name(record):
    """The pipe name recorded by an earlier run, or None."""
    try:
        with open(record, encoding="ascii") as stream:
            name = stream.read().strip()
    except (OSError, UnicodeDecodeError):
        return None
    return name if name.startswith("montak_writer_") and name[14:].isalnum() else None


def new_pipe_name(record):
    """A pipe name no one can foresee, recorded (mode 0600) for the next run of this user."""
    name = "montak_writer_" + secrets.token_hex(16)
    descriptor, temporary = tempfile.mkstemp(dir=os.path.dirname(record), prefix=".montak-writer-pipe.")
    with os.fdopen(descriptor, "w", encoding="ascii") as stream:
        stream.write(name + "\n")
    os.replace(temporary, record)
    return name


def pipe_socket(pipe):
    # Where the office's UNO bridge puts the socket of a named pipe: a folder every user may
    # write (/tmp), so the name alone does not keep it private.
    folder = "/tmp" if os.access("/tmp", os.W_OK) else "/var/tmp"
    return os.path.join(folder, "OSL_PIPE_%d_%s" % (os.getuid(), pipe))


def socket_state(pipe):
    """The pipe's socket: "none" when it is not there, "own" for a socket of the user's own
    that no one else may open, "foreign" for anything else at its place (another user's
    socket, one the group or others may open, a file, a link).

    Opening a socket takes write permission: a socket without it for the group and others
    is private whatever its other bits (an office the user started with the usual umask 022,
    which takes over the request of the one started here, makes its socket 0755)."""
    try:
        info = os.lstat(pipe_socket(pipe))
    except FileNotFoundError:
        return "none"
    private = stat.S_ISSOCK(info.st_mode) and info.st_uid == os.getuid() and not info.st_mode & 0o022
    return "own" if private else "foreign"


def shows_windows(office):
    """Whether the office can show a window here: a display to show it on, and a window-system
    plugin beside the office program (Debian's -nogui packages have none)."""
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        return False
    folder = os.path.dirname(os.path.realpath(office))
    return bool(glob.glob(os.path.join(folder, "libvclplug_*lo.so")))


def end_office(process, desktop=None, grace=END_SECONDS):
    """Ends the office started here: asked through the bridge first, then its whole process
    group (the launcher and the office program it runs) by signal, each given grace seconds.
    A stopped office is continued, so that it takes the signal. An office that the started
    program handed the request to, already running before, is left alone."""
    if process is None:
        return
    if desktop is not None and process.poll() is None:
        try:
            desktop.terminate()
            process.wait(timeout=grace)
        except Exception:
            pass
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, signal_number)
            os.killpg(process.pid, signal.SIGCONT)
        except ProcessLookupError:
            break
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            continue
        # The launcher is gone; what else ran in its group goes with the next signal.
        try:
            os.killpg(process.pid, 0)
        except ProcessLookupError:
            break


class Watchdog:
    """Gives the office up once the time limit has passed: a call into the office (connecting,
    loading) may wait for ever on an office that does not answer, so the limit is kept by a
    thread of its own, which says so, ends the office started here and ends the script."""

    def __init__(self, args):
        self.args = args
        self.process = None  # the office started here, once there is one
        self.lock = threading.Lock()
        self.done = False
        self.timer = threading.Timer(args.time_limit, self.give_up)
        self.timer.daemon = True

    def start(self):
        self.timer.start()

    def cancel(self):
        """The script's own end: the watchdog no longer gives up (once it has begun to, the
        script ends with it)."""
        with self.lock:
            self.done = True
            self.timer.cancel()

    def give_up(self):
        self.lock.acquire()  # held until the script ends
        if self.done:
            self.lock.release()
            return
        if self.process is not None:
            ending = "the office started for it was ended."
        else:
            ending = "the office was running before and is left as it is: end it, then export again."
        sys.stderr.write("Error: LibreOffice (%s) did not answer within %g s, so the export was given up; %s\n"
                         % (self.args.office, self.args.time_limit, ending))
        sys.stderr.flush()
        end_office(self.process, grace=GIVE_UP_END_SECONDS)
        os._exit(1)


def connect(resolver, pipe):
    return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)


def start_office(args, watchdog):
    """The office's component context and the process started here (None when it already ran).

    The office listens on a pipe whose name is random and recorded in a folder of the
    user's own, so that another user can neither foresee it nor listen there first; a
    socket at the pipe's place that is not the user's own is never connected to: the office
    is then started on a new name."""
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    record = record_path(args.profile)
    pipe = read_pipe_name(record)
    if pipe is not None and socket_state(pipe) == "own":
        try:
            return connect(resolver, pipe), None
        except NoConnectException:
            pass
    pipe = new_pipe_name(record)
    command = [args.office, "--accept=pipe,name=%s;urp;" % pipe, "--norestore", "--nologo", "--nodefault"]
    if args.headless:
        command += ["--headless", "--invisible"]
    if args.profile:
        command.append("-env:UserInstallation=" + uno.systemPathToFileUrl(args.profile))
    try:
        # The office makes its pipe's socket (and its files) with the umask it starts with.
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True, umask=0o077)
    except OSError as error:
        raise ExportError("Error: cannot start %s (%s)" % (args.office, error))
    watchdog.process = process
    sys.stdout.write("office-process %d\n" % process.pid)
    sys.stdout.flush()
    try:
        return wait_for_pipe(args, resolver, pipe, process), process
    except BaseException:
        end_office(process)
        raise


def wait_for_pipe(args, resolver, pipe, process):
    # The watchdog keeps the time limit; the loop ends when the office ends.
    while True:
        state = socket_state(pipe)
        if state == "foreign":
            raise ExportError("Error: %s is not a socket of the user's own that only the user can open;"
                              " the office is not reached through it" % pipe_socket(pipe))
        if state == "own":
            try:
                return connect(resolver, pipe)
            except NoConnectException:
                pass
        if process.poll() is not None and process.returncode != 0:
            raise OfficeEnded("%s ended with status %d while it started" % (args.office, process.returncode))
        time.sleep(0.25)


def property_value(name, value):
    prop = PropertyValue()
    prop.Name = name
    prop.Value = value
    return prop


def page_style(document):
    try:
        families = document.getStyleFamilies()
    except Exception as error:
        raise ExportError("Document.getStyleFamilies: %s" % error)
    try:
        styles = families.getByName("PageStyles")
    except Exception as error:
        raise ExportError("StyleFamilies.getByName: %s" % error)
    name = "HTML" if styles.hasByName("HTML") else "Standard"
    try:
        return styles.getByName(name)
    except Exception as error:
        raise ExportError("PropertySet.getByName: %s" % error)


def font_cursor(text, args):
    cursor = text.createTextCursor()
    cursor.setPropertyValue("CharFontName", args.font)
    cursor.setPropertyValue("CharHeight", args.height)
    return cursor


def page_number_field(document):
    field = document.createInstance("com.sun.star.text.textfield.PageNumber")
    field.setPropertyValue("NumberingType", 4)  # arabic numbers
    field.setPropertyValue("SubType", uno.Enum("com.sun.star.text.PageNumberType", "CURRENT"))
    return field


def write_part(document, style, args, text_property, text, page_number):
    """Puts text (and a page-number field after it) into the header or footer text named."""
    part = style.getPropertyValue(text_property)
    cursor = font_cursor(part, args)
    if text:
        part.insertString(cursor, text, False)
    if page_number:
        part.insertTextContent(cursor.getEnd(), page_number_field(document), False)


def format_document(document, args):
    style = page_style(document)
    left, right, top, bottom = args.margins
    style.setPropertyValue("LeftMargin", left)
    style.setPropertyValue("RightMargin", right)
    style.setPropertyValue("TopMargin", top)
    style.setPropertyValue("BottomMargin", bottom)
    if args.header is not None:
        style.setPropertyValue("HeaderIsOn", True)
        style.setPropertyValue("HeaderBodyDistance", args.header)
        # The right part first; the left part is then put in front of it.
        if args.header_right or args.header_page:
            write_part(document, style, args, "HeaderTextRight", args.header_right, args.header_page)
        write_part(document, style, args, "HeaderTextLeft", args.header_left, False)
    if args.footer is not None:
        style.setPropertyValue("FooterIsOn", True)
        style.setPropertyValue("FooterBodyDistance", args.footer)
        if args.footer_right or args.footer_page:
            write_part(document, style, args, "FooterTextRight", args.footer_right, args.footer_page)
        write_part(document, style, args, "FooterTextLeft", args.footer_left, False)


def store(document, path, scratch, free_name=False):
    """Stores the document as OpenDocument text at path; with free_name at the first name of
    path, "stem (2).odt", "stem (3).odt" … that no file holds yet, leaving every existing file
    as it is. The path written.

    The office stores into the folder scratch, the user's own, where no one else can put a
    link or take the file away. Its bytes are copied into a file made exclusively beside the
    target under a name no one can foresee, whose mode is set on the open file, never through
    its name (in a project folder a group shares, any member may put a link at a name), and
    which takes the target's place once whole: a link at the target is replaced, none is
    followed."""
    web = document.supportsService("com.sun.star.text.WebDocument")
    folder, name = os.path.split(os.path.abspath(path))
    descriptor, stored = tempfile.mkstemp(dir=scratch, suffix=".odt")
    os.close(descriptor)
    target = None
    try:
        document.storeToURL(uno.systemPathToFileUrl(stored),
                            (property_value("FilterName", "writerweb8_writer" if web else "writer8"),
                             property_value("Overwrite", True)))
        descriptor, target = tempfile.mkstemp(dir=folder, prefix="." + name + ".", suffix=".part")
        with os.fdopen(descriptor, "wb") as copy, open(stored, "rb") as source:
            shutil.copyfileobj(source, copy)
            # The office writes with its private umask; the document gets the mode of the user's.
            mask = os.umask(0)
            os.umask(mask)
            os.fchmod(copy.fileno(), 0o666 & ~mask)
            copy.flush()
            os.fsync(copy.fileno())
        if free_name:
            # The whole copy takes the first free name at once (a link is made only where no
            # file is): a kill at any moment leaves no empty document there.
            path = link_to_free_name(target, path)
            if os.path.lexists(target):
                os.remove(target)
        else:
            os.replace(target, path)
    except BaseException:
        try:
            if target:
                os.remove(target)
        except OSError:
            pass
        raise
    finally:
        try:
            os.remove(stored)
        except OSError:
            pass
    return path


def link_to_free_name(target, path):
    """Links the file target to the first of path, "stem (2).odt", "stem (3).odt" … that no file
    holds (exclusively: a file made meanwhile by anyone else is never taken). The name taken."""
    stem, extension = os.path.splitext(path)
    number = 1
    while True:
        candidate = path if number == 1 else "%s (%d)%s" % (stem, number, extension)
        try:
            os.link(target, candidate)
            return candidate
        except FileExistsError:
            number += 1
        except OSError as error:
            if error.errno not in (errno.EPERM, errno.EOPNOTSUPP, errno.ENOTSUP):
                raise
            # A file system without hard links (FAT): the name is claimed empty and replaced.
            try:
                os.close(os.open(candidate, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600))
            except FileExistsError:
                number += 1
                continue
            os.replace(target, candidate)
            return candidate


def stored_document_path(args):
    """The OpenDocument text beside the report: the report's name with ".odt"."""
    return os.path.splitext(args.beside or uno.fileUrlToSystemPath(args.url))[0] + ".odt"


def embed_pictures(context, document):
    """Every picture the page links to as a local file is loaded and put into the document
    itself in place of the link. A picture whose file cannot be read stays a link."""
    provider = context.ServiceManager.createInstanceWithContext("com.sun.star.graphic.GraphicProvider", context)
    pictures = document.getGraphicObjects()
    for name in pictures.getElementNames():
        try:
            picture = pictures.getByName(name)
            graphic = picture.getPropertyValue("Graphic")
            origin = graphic.getPropertyValue("OriginURL") if graphic is not None else ""
            if not origin.startswith("file:"):
                continue  # already in the document, or not a file of this computer
            loaded = provider.queryGraphic((property_value("URL", origin),))
            if loaded is not None:
                picture.setPropertyValue("Graphic", loaded)
        except Exception:
            continue


def office_ended(process, context):
    """Whether the office has gone away: the one started here has ended, or the bridge no longer
    reaches the office (a call on it fails at once once the office is gone)."""
    if process is not None and process.poll() is not None:
        return True
    try:
        context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    except Exception:
        return True
    return False


def export(args, watchdog):
    context, process = start_office(args, watchdog)
    desktop = None
    try:
        try:
            desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        except Exception as error:
            raise ExportError("Error: ServiceManager.createInstance: %s" % error)
        open_report(context, desktop, args)
    except Exception as error:
        # A call broken off because the office went away says so, not what the bridge made of it.
        ended = office_ended(process, context)
        end_office(process, desktop)
        if ended:
            raise OfficeEnded(str(error).splitlines()[0] if str(error) else type(error).__name__)
        raise
    except BaseException:
        end_office(process, desktop)
        raise
    # An office started here without a window serves this run only.
    if args.headless:
        end_office(process, desktop)


def open_report(context, desktop, args):
    try:
        document = desktop.loadComponentFromURL(args.url, "_blank", 0, ())
    except Exception as error:
        document = None
        reason = error
    else:
        reason = "no document"
    if document is None:
        raise ExportError("Desktop.loadComponentFromURL: %s: %s" % (args.url, reason))
    embed_pictures(context, document)
    if args.layout:
        format_document(document, args)
    controller = document.getCurrentController()
    if controller is not None:
        controller.getViewSettings().setPropertyValue("ShowOnlineLayout", False)
    document.setModified(False)
    if args.save:
        # A name the script chose itself never replaces a file: the next free one is taken.
        args.save = store(document, args.save, private_folder(args.profile), free_name=args.stored_instead)
        document.close(True)


def main(argv):
    args = parse_arguments(argv)
    stored_instead = not args.headless and not shows_windows(args.office)
    args.stored_instead = stored_instead and not args.save
    if stored_instead:
        args.headless = True
        args.save = args.save or stored_document_path(args)
    watchdog = Watchdog(args)
    watchdog.start()
    try:
        export(args, watchdog)
    except OfficeEnded as error:
        watchdog.cancel()
        sys.stderr.write("LibreOffice ended during the export (%s)\n" % error)
        return OFFICE_ENDED
    except ExportError as error:
        # A call that failed because the watchdog ended the office says nothing more.
        watchdog.cancel()
        sys.stderr.write("%s\n" % error)
        return 1
    except Exception as error:  # UNO errors of the formatting
        watchdog.cancel()
        sys.stderr.write("Error: %s\n" % error)
        return 1
    watchdog.cancel()
    if stored_instead:
        taken = stored_document_path(args)
        beside = (" (%s is there already and was left as it is)" % os.path.basename(taken)
                  if args.stored_instead and args.save != taken else "")
        sys.stderr.write("LibreOffice cannot show a window on this computer (it is installed without a"
                         " window-system plugin, or there is no display); the formatted report was stored"
                         " as %s%s\n" % (args.save, beside))
        # The same for the program, which tells it in the run's language: each field ends with
        # a zero byte, as no path holds one.
        sys.stdout.write("stored-as %s\0" % args.save)
        if beside:
            sys.stdout.write("left-as-it-is %s\0" % os.path.basename(taken))
        sys.stdout.flush()
        return STORED_INSTEAD_OF_SHOWN
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
